/*
 * Logs from eight threads at once into one logger and checks that no entry is lost, torn or mixed
 * with another. Both tests share the same writer and the same line check. They differ in how the
 * lines come back: the file logger's output is decoded from UTF-16, the list logger hands its
 * lines over directly.
 */
#include "VxTestSupport.h"

#include "core/log/TvxFileLogger.h"
#include "core/log/TvxStringsLogger.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace vx;

namespace {

constexpr int Threads = 8;
constexpr int EntriesPerThread = 1000;

// Runs Threads workers that each log EntriesPerThread numbered entries, all
// starting together.
void LogFromWorkers(IvxLogger& logger)
{
  std::atomic<int> ready{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < Threads; ++w)
    workers.emplace_back([&, w] {
      // Each worker reports in and then waits for the rest, so the writes really overlap instead
      // of running one after another.
      ++ready;
      while (ready.load() < Threads)
        std::this_thread::yield();
      for (int n = 0; n < EntriesPerThread; ++n)
        logger.Info(QStringLiteral("worker %1 entry %2 ü€").arg(w).arg(n));
    });
  for (std::thread& t : workers)
    t.join();
}

// Every line is one whole entry; each worker's entries are all there, in order,
// under one thread id of its own.
void ExpectIntactEntries(const QStringList& lines)
{
  // Anchored at both ends, so two entries run together or a cut one cannot match. The non-ASCII
  // tail also shows damage to the encoding.
  static const QRegularExpression entryRe(
      QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}: ([0-9A-F]{8}): Inf: worker (\\d) entry (\\d+) ü€$"));
  // The entry number expected next from each worker. Lines of different workers may interleave
  // freely.
  std::vector<int> next(Threads, 0);
  std::vector<QString> ids(Threads);
  for (const QString& line : lines) {
    const auto m = entryRe.match(line);
    ASSERT_TRUE(m.hasMatch()) << "broken line: " << line.toStdString();
    const int w = m.captured(2).toInt();
    // The pattern lets the digits 8 and 9 through, which would index past the vectors.
    ASSERT_LT(w, Threads);
    EXPECT_EQ(m.captured(3).toInt(), next[size_t(w)]) << "worker " << w;
    // Continues from the number just seen, so one gap gives one failure: after 3, a 5 is reported
    // and 6 is expected next.
    next[size_t(w)] = m.captured(3).toInt() + 1;
    if (ids[size_t(w)].isEmpty())
      ids[size_t(w)] = m.captured(1);
    EXPECT_EQ(m.captured(1), ids[size_t(w)]);
  }
  // Catches entries missing at the end, which leave no gap to notice above.
  for (int w = 0; w < Threads; ++w)
    EXPECT_EQ(next[size_t(w)], EntriesPerThread) << "worker " << w;
  // Two workers logging under the same id would make this set smaller than eight.
  const QSet<QString> distinct(ids.begin(), ids.end());
  EXPECT_EQ(distinct.size(), Threads);
}

TEST(LogThreads, EightThreadsLeaveEveryFileLineIntact)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("threads.log"));
  {
    // The block drops the logger before the file is opened for reading.
    auto logger = std::make_shared<TvxFileLogger>(path);
    LogFromWorkers(*logger);
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // Each UTF-16 unit takes two bytes, so an odd size means a torn write.
  ASSERT_EQ(bytes.size() % 2, 0);
  QString text(bytes.size() / 2, Qt::Uninitialized);
  qFromLittleEndian<char16_t>(bytes.constData(), bytes.size() / 2, text.data());
  ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
  // The final line break is cut off first, or split would add an empty last line.
  QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
  // 8 * 1000 entries and the opening line make 8001.
  ASSERT_EQ(lines.size(), 1 + Threads * EntriesPerThread);
  EXPECT_TRUE(lines.takeFirst().endsWith(QStringLiteral(": Log: Log opened")));
  ExpectIntactEntries(lines);
}

TEST(LogThreads, EightThreadsLeaveEveryListLineIntact)
{
  auto logger = std::make_shared<TvxStringsLogger>();
  LogFromWorkers(*logger);
  const QStringList lines = logger->Lines();
  // No opening line here, so exactly 8000.
  ASSERT_EQ(lines.size(), Threads * EntriesPerThread);
  ExpectIntactEntries(lines);
}

} // namespace
