// Messages are read on worker threads (parse errors during metadata loading) while the UI
// thread switches, edits and deletes languages.
#include "VxTestSupport.h"

#include "core/lang/TvxRDLanguageManager.h"
#include "core/lang/TvxRDLocalizer.h"
#include "core/lang/VxMessages.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace vx;

namespace {

// Reader threads per test, running beside the one thread that changes languages.
constexpr int Readers = 4;

// Starts the readers and returns while they still run, so the caller must set stop and join them
// before its flags go out of scope. The read functor is copied into each thread because the
// parameter here ends with this call. The flags are captured by reference and stay the caller's.
template <class Read>
void RunReaders(std::atomic<bool>& stop, std::atomic<int>& bad, std::atomic<int>& reads, Read read,
                std::vector<std::thread>& threads)
{
  for (int t = 0; t < Readers; ++t)
    threads.emplace_back([&, read] {
      while (!stop.load()) {
        if (!read())
          ++bad;
        // Counted after the check, so a caller waiting on reads knows that many results were
        // judged.
        ++reads;
      }
    });
}

} // namespace

TEST(LangThreads, ReadsWhileLanguagesChange)
{
  TvxRDLanguageManager manager;
  TvxRDLocalizerStandalone localizer(nullptr, &manager);
  localizer.SetSectionName("Vorlex");
  // K is split into numbered parts in A, which read back as one text joined by a line break:
  // "a1\r\na2". B has K whole, and only B has the list L.
  manager.AddLanguageFromString("A",
                                "[General Settings]\nCharSet=RUSSIAN_CHARSET\n[Vorlex]\nK.0=a1\nK.1=a2\n");
  manager.AddLanguageFromString("B", "[Vorlex]\nK=b\nL.Item0=b0\n");

  std::atomic<bool> stop{false};
  std::atomic<int> bad{0}, reads{0};
  std::vector<std::thread> threads;
  RunReaders(
      stop, bad, reads,
      [&] {
        const QString text = localizer.ReadWideString("K", "default");
        const QByteArray eight = localizer.ReadString("K", "default");
        QStringList list;
        const QStringList defaults{"d0"};
        localizer.ReadStrings("L", list, &defaults);
        // A reader may see any language at any moment, so each value that some state can give is
        // accepted. Anything else, such as a torn text, counts as bad.
        const bool textOk = text == "default" || text == "a1\r\na2" || text == "b" || text.startsWith("edit");
        const bool eightOk = !eight.isEmpty();
        const bool listOk = list == QStringList{"d0"} || list == QStringList{"b0"};
        return textOk && eightOk && listOk;
      },
      threads);

  for (int i = 0; i < 3000; ++i) {
    // Cycles through -1, 0 and 1: no language, then A, then B.
    manager.SetCurrentLanguageIndex(i % 3 - 1);
    if (i % 50 == 7) {
      // A language that readers may still hold is deleted while current.
      const int extra = manager.AddLanguageFromString("C", "[Vorlex]\nK=b\n");
      manager.SetCurrentLanguageIndex(extra);
      manager.DeleteLanguage(extra);
    }
    // Edits happen on every tenth pass with a language current: i = 10 selects index 0 and edits
    // A, i = 20 edits B, i = 30 selects none and is skipped.
    if (TvxRDLanguageSourceBase* current = manager.CurrentLanguage(); current && i % 10 == 0)
      current->WriteWideString("Vorlex", "K", QStringLiteral("edit %1").arg(i));
    if (i % 100 == 0)
      QThread::yieldCurrentThread();
  }
  // The loop above may end before the readers have had much time, so wait until enough reads were
  // made.
  while (reads.load() < 1000)
    QThread::yieldCurrentThread();
  stop = true;
  for (std::thread& t : threads)
    t.join();
  EXPECT_EQ(bad.load(), 0);
}

TEST(LangThreads, ProductMessagesFromWorkers)
{
  // The global manager and product localizer may be created first by a worker.
  std::atomic<bool> stop{false};
  std::atomic<int> bad{0}, reads{0};
  std::vector<std::thread> threads;
  RunReaders(
      stop, bad, reads,
      [] {
        // Either the built-in wording or the translated one is right, depending on which language
        // is current at the time of the read.
        const QString text = LocalizedMessage(vxRDUnexpectedTokenAt, {"x", 1, 2});
        return text == " Unexpected token \"x\" at line 1, pos 2" || text == "Token x at 1:2";
      },
      threads);

  TvxRDLanguageManager* manager = vxRDLanguageManager();
  // Even when a worker asks first, the product localizer must belong to this thread, not to a
  // worker that will end.
  EXPECT_EQ(DaderVavezarLocalizer()->thread(), QThread::currentThread());
  // The numbers before the colons pick the arguments, so {"x", 1, 2} gives "Token x at 1:2".
  const int index =
      manager->AddLanguageFromString("Test", "[Vorlex]\nvxRDUnexpectedTokenAt=Token %0:s at %1:d:%2:d\n");
  for (int i = 0; i < 2000; ++i)
    manager->SetCurrentLanguageIndex(i % 2 ? index : -1);
  while (reads.load() < 1000)
    QThread::yieldCurrentThread();
  stop = true;
  for (std::thread& t : threads)
    t.join();
  // The last pass, i = 1999, is odd and leaves this language current, so a current one is deleted.
  // The manager is global, and without this the language would remain for later tests.
  manager->DeleteLanguage(index);
  EXPECT_EQ(bad.load(), 0);
}
