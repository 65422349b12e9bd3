/*
 * Tests the loggers that share TvxBufferedLogger: one writing to a file, one to a string list and
 * one to standard error. The file tests compare exact bytes, so the helpers below convert between
 * QString and UTF-16 little-endian, and EntryPattern describes the common entry layout of time,
 * thread id, tag and text. FlakyLogger replaces the sink to check locking, notification and custom
 * formats, and StderrCapture redirects descriptor 2 so that output to standard error can be read
 * back.
 */
#include "VxTestSupport.h"

#include "core/base/VxFormat.h"
#include "core/log/TvxFileLogger.h"
#include "core/log/TvxOutputDebugStringLogger.h"
#include "core/log/TvxStringsLogger.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTime>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace vx;

namespace {

// Returns an empty array if the file cannot be opened, which looks the same as an empty file;
// callers check the size or content afterwards.
QByteArray ReadAll(const QString& path)
{
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  return f.readAll();
}

// The bytes a string has in the file: UTF-16 little-endian, no byte-order mark.
QByteArray Utf16Le(const QString& s)
{
  QByteArray bytes(s.size() * 2, Qt::Uninitialized);
  qToLittleEndian<char16_t>(s.utf16(), s.size(), bytes.data());
  return bytes;
}

// The reverse of Utf16Le. An odd last byte would be dropped by the division, so a test that cares
// checks the even size itself.
QString FromUtf16Le(const QByteArray& bytes)
{
  QString s(bytes.size() / 2, Qt::Uninitialized);
  qFromLittleEndian<char16_t>(bytes.constData(), bytes.size() / 2, s.data());
  return s;
}

// Builds an anchored pattern such as ^time: thread id: Wrn: text$. The id is that of the calling
// thread, so call this on the thread that logged. The text is escaped to match literally, and a
// line end must be removed before matching.
QString EntryPattern(const QString& tag, const QString& text)
{
  return QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d: ") + TvxBufferedLogger::CurrentThreadIdText() +
         QStringLiteral(": ") + tag + QStringLiteral(": ") + QRegularExpression::escape(text) + u'$';
}

struct FileLogger : ::testing::Test {
  QTemporaryDir dir;
  QString path() const { return dir.filePath(QStringLiteral("vorlex.log")); }
};

TEST_F(FileLogger, WritesHeaderUnformattedThenOpeningEntryAsUtf16LeWithCrLf)
{
  ASSERT_TRUE(dir.isValid());
  {
    // The inner scope destroys the logger, so the file is read after it has been closed.
    TvxFileLogger logger(path(), QStringLiteral("Header"));
  }
  const QByteArray bytes = ReadAll(path());
  // "H\0e\0a\0d\0e\0r\0\r\0\n\0": the header as it is, two bytes a character, no BOM.
  const QByteArray header("H\0e\0a\0d\0e\0r\0\r\0\n\0", 16);
  // Six letters plus CR and LF make 8 code units, or 16 bytes. The length is passed to the
  // QByteArray because the literal contains zero bytes.
  ASSERT_GE(bytes.size(), header.size());
  EXPECT_EQ(bytes.left(header.size()), header);
  EXPECT_EQ(bytes.size() % 2, 0);
  EXPECT_TRUE(bytes.endsWith(QByteArray("\r\0\n\0", 4)));

  const QStringList lines = FromUtf16Le(bytes).split(QStringLiteral("\r\n"));
  // Two lines that both end in CR LF split into three parts, the last one empty.
  ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Header"));
  EXPECT_TRUE(QRegularExpression(EntryPattern("Log", "Log opened")).match(lines[1]).hasMatch())
      << lines[1].toStdString();
  EXPECT_EQ(lines[2], QString());
}

TEST_F(FileLogger, WithoutHeaderTheFirstEntryIsLogOpened)
{
  ASSERT_TRUE(dir.isValid());
  {
    TvxFileLogger logger(path());
  }
  const QByteArray bytes = ReadAll(path());
  ASSERT_GE(bytes.size(), 2);
  EXPECT_NE(bytes.left(2), QByteArray("\xFF\xFE", 2)) << "no byte-order mark";
  const QString text = FromUtf16Le(bytes);
  EXPECT_TRUE(QRegularExpression(EntryPattern("Log", "Log opened")).match(text.chopped(2)).hasMatch())
      << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
}

TEST_F(FileLogger, EveryEntryIsInTheFileWhenLogReturnsWithItsExactBytes)
{
  ASSERT_TRUE(dir.isValid());
  // The logger stays alive while the file is read, so an entry still held in a buffer would be
  // missing below.
  TvxFileLogger logger(path());
  const QByteArray opened = ReadAll(path());
  // Beyond Latin-1 and beyond the basic plane (a surrogate pair): kept as code units.
  const QString text = QStringLiteral("Grüße, Привет, 漢字 \U0001F600");
  logger.Warn(text);
  const QByteArray after = ReadAll(path());
  ASSERT_TRUE(after.startsWith(opened));
  const QByteArray entry = after.mid(opened.size());
  const QString line = logger.FormatEntry(QStringLiteral("Wrn"), text);
  // The time may have moved on between the two formattings; compare from the thread id on.
  const qsizetype tail = line.size() - 12;
  // The time hh:mm:ss.zzz takes 12 code units and tail counts the rest of the line. In bytes that
  // is tail * 2, plus 4 for CR and LF.
  EXPECT_EQ(entry.right(tail * 2 + 4), Utf16Le(line.right(tail) + QStringLiteral("\r\n")));
  EXPECT_TRUE(QRegularExpression(EntryPattern("Wrn", text)).match(FromUtf16Le(entry).chopped(2)).hasMatch());
}

TEST_F(FileLogger, ReplacesAnExistingFile)
{
  ASSERT_TRUE(dir.isValid());
  {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The old content is far longer than one opening entry, so overwriting without truncating
    // would leave some x behind.
    f.write(QByteArray(4096, 'x'));
  }
  {
    TvxFileLogger logger(path());
  }
  EXPECT_FALSE(ReadAll(path()).contains('x'));
}

TEST_F(FileLogger, AFileThatCannotBeCreatedFailsTheConstructor)
{
  ASSERT_TRUE(dir.isValid());
  const QString bad = dir.filePath(QStringLiteral("no/such/folder/vorlex.log"));
  try {
    TvxFileLogger logger(bad);
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_TRUE(e.Message().contains(bad)) << e.what();
  }
}

TEST(BufferedLogger, LevelsCarryTheirTags)
{
  auto logger = std::make_shared<TvxStringsLogger>();
  logger->Debug("d");
  logger->Info("i");
  logger->Warn("w");
  logger->Error("e");
  logger->Fatal("f");
  const QStringList lines = logger->GetBuffer();
  ASSERT_EQ(lines.size(), 5);
  const char* tags[] = {"Dbg", "Inf", "Wrn", "Err", "Ftl"};
  const char* texts[] = {"d", "i", "w", "e", "f"};
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(QRegularExpression(EntryPattern(tags[i], texts[i])).match(lines[i]).hasMatch())
        << lines[i].toStdString();
}

TEST(BufferedLogger, TimeIsLocalWallClockWithMilliseconds)
{
  const QString text = TvxBufferedLogger::CurrentTimeText();
  const QTime logged = QTime::fromString(text, QStringLiteral("hh:mm:ss.zzz"));
  ASSERT_TRUE(logged.isValid()) << text.toStdString();
  const int apart = std::abs(logged.msecsTo(QTime::currentTime()));
  // The second condition covers midnight: 23:59:59.999 against 00:00:00.001 is 86399998 ms apart
  // by the clock, though just 2 ms have passed.
  EXPECT_TRUE(apart < 5000 || apart > 86400000 - 5000) << apart;
}

TEST(BufferedLogger, AnEntryFromAWorkerCarriesTheWorkersThreadId)
{
  TvxStringsLogger logger;
  QString workerId;
  std::thread worker([&] {
    workerId = TvxBufferedLogger::CurrentThreadIdText();
    logger.Info("from the worker");
  });
  // The join comes before workerId and the buffer are read, so the worker's entry is complete and
  // is the first.
  worker.join();
  logger.Info("from the test");
  const QStringList lines = logger.GetBuffer();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_NE(workerId, TvxBufferedLogger::CurrentThreadIdText());
  // The separator is a colon with a space, so the colons inside the time do not split it: section
  // 0 is the time and section 1 the thread id.
  EXPECT_EQ(lines[0].section(QStringLiteral(": "), 1, 1), workerId);
  EXPECT_EQ(lines[1].section(QStringLiteral(": "), 1, 1), TvxBufferedLogger::CurrentThreadIdText());
  EXPECT_EQ(workerId.size(), 8);
  // Parsing the id as hex and formatting it again must give the same text, which proves eight
  // upper-case hex digits; a text that is not hex would come back as 00000000.
  EXPECT_EQ(workerId, QString::number(workerId.toUInt(nullptr, 16), 16).toUpper().rightJustified(8, u'0'));
}

// A sink whose write can be made to fail.
class FlakyLogger : public TvxBufferedLogger {
public:
  explicit FlakyLogger(const QString& format = DefaultFormatString()) : TvxBufferedLogger(format) {}
  bool failNext = false;
  QStringList written;
  int notified = 0;

protected:
  void WriteEntry(const QString& entry) override
  {
    // The flag is cleared before the throw, so one write fails and the next succeeds. The failed
    // entry is not recorded.
    if (failNext) {
      failNext = false;
      throw EVorlexError(QStringLiteral("disk full"));
    }
    written << entry;
  }
  void NotifyEntryWritten() override { ++notified; }
};

TEST(BufferedLogger, AFailingWriteUnlocksPropagatesAndSkipsTheNotification)
{
  FlakyLogger logger;
  logger.failNext = true;
  EXPECT_THROW(logger.Info("lost"), EVorlexError);
  EXPECT_EQ(logger.notified, 0);
  // The lock was released: another thread can log.
  std::thread other([&] { logger.Info("kept"); });
  // The second thread matters because the lock is reentrant: the same thread could log even if the
  // lock were still held. With a lock left behind, this join would not return.
  other.join();
  EXPECT_EQ(logger.written.size(), 1);
  EXPECT_EQ(logger.notified, 1);
}

TEST(BufferedLogger, AFormatThatCannotTakeTheFourTextsFailsAtOnce)
{
  EXPECT_THROW(FlakyLogger(QStringLiteral("%s: %d")), EFormatError);
  EXPECT_THROW(FlakyLogger(QStringLiteral("%s %s %s %s %s")), EFormatError);
  // Indexes count from 0, so 2 is the tag and 3 the text. Leaving out the other two texts is
  // allowed, unlike asking for a fifth.
  FlakyLogger custom(QStringLiteral("[%2:s] %3:s"));
  custom.Info("text");
  ASSERT_EQ(custom.written.size(), 1);
  EXPECT_EQ(custom.written[0], QStringLiteral("[Inf] text"));
}

TEST(BufferedLogger, TheLockIsReentrantForItsHolder)
{
  TvxStringsLogger logger;
  logger.Lock();
  // Info takes the lock that this thread already holds; with a plain mutex the call would hang.
  logger.Info("while locked");
  EXPECT_EQ(logger.GetBuffer().size(), 1);
  logger.Unlock();
}

TEST(StringsLogger, AnOwnListHoldsTheHeaderFirstAndNoOpeningEntry)
{
  auto logger = std::make_shared<TvxStringsLogger>(QStringLiteral("Header"));
  EXPECT_TRUE(logger->OwnsBuffer());
  EXPECT_EQ(logger->GetBuffer(), QStringList{"Header"});
  std::shared_ptr<IvxLogger> asLogger = logger;
  auto asStrings = std::dynamic_pointer_cast<IvxStringsLogger>(asLogger);
  ASSERT_TRUE(asStrings);
  // Equal addresses show that both interfaces give access to one list and not to copies.
  EXPECT_EQ(&asStrings->GetBuffer(), &logger->GetBuffer());
}

TEST(StringsLogger, ACallersListOutlivesTheLoggerAndKeepsEveryCharacter)
{
  QStringList list{"already there"};
  const QString text = QStringLiteral("Ελληνικά 日本語 \U0001F600");
  {
    // The logger writes straight into the caller's list, so the list has to live at least as long
    // as the logger.
    auto logger = std::make_shared<TvxStringsLogger>(list);
    EXPECT_FALSE(logger->OwnsBuffer());
    logger->Error(text);
  }
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[0], QStringLiteral("already there"));
  EXPECT_TRUE(list[1].endsWith(QStringLiteral(": Err: ") + text)) << list[1].toStdString();
}

// Captures what is written to standard error while it lives.
class StderrCapture {
public:
  // Flushes first so that earlier output still goes to the old target, keeps a duplicate of
  // descriptor 2, then points 2 at a temporary file. This catches writes through stderr as well as
  // direct writes to the descriptor.
  StderrCapture()
  {
    std::fflush(stderr);
    FSaved = dup(2);
    FFile = std::tmpfile();
    dup2(fileno(FFile), 2);
  }
  // Restores standard error even if a failed ASSERT left the test before Finish. Closing a tmpfile
  // also deletes it.
  ~StderrCapture()
  {
    Restore();
    std::fclose(FFile);
  }
  // A copy would restore and close the same descriptor and file a second time.
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  // Ends the capture and returns the text. The rewind is needed because the duplicated descriptors
  // share one file position, which stands at the end after the writes.
  QString Finish()
  {
    Restore();
    std::rewind(FFile);
    QByteArray data;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, FFile)) > 0)
      data.append(buf, qsizetype(n));
    return QString::fromUtf8(data);
  }

private:
  void Restore()
  {
    // Makes a second call harmless: the destructor calls this again after Finish, when FSaved is
    // already -1.
    if (FSaved < 0)
      return;
    // Text still buffered in stderr must be flushed while descriptor 2 points at the file, or it
    // would go to the real standard error.
    std::fflush(stderr);
    dup2(FSaved, 2);
    close(FSaved);
    FSaved = -1;
  }
  int FSaved = -1;
  FILE* FFile = nullptr;
};

TEST(OutputDebugStringLogger, WritesHeaderAndEntriesToStandardError)
{
  StderrCapture capture;
  {
    TvxOutputDebugStringLogger logger(QStringLiteral("Header ü"));
    logger.Info(QStringLiteral("to the debugger ✓"));
  }
  const QStringList lines = capture.Finish().split(u'\n');
  // The header and the entry each end in a line feed, which leaves an empty third part; an opening
  // entry like that of the file logger would make it four.
  ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Header ü"));
  EXPECT_TRUE(QRegularExpression(EntryPattern("Inf", QStringLiteral("to the debugger ✓")))
                  .match(lines[1])
                  .hasMatch());
  EXPECT_EQ(lines[2], QString());
}

} // namespace
