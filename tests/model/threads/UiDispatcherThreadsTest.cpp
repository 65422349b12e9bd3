// Calls posted to the UI dispatcher run on the main thread, later, in order.
#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxException.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace vx;

namespace {

// Runs the event loop until done() or a generous limit (a hang guard, not a timing).
template <class Done> bool RunEventsUntil(Done done)
{
  QDeadlineTimer limit(60000);
  // Each turn handles pending events for at most 10 ms, so done() and the limit are checked again
  // even when calls keep coming.
  while (!done() && !limit.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

TEST(UiDispatcher, CallsPostedFromWorkersRunOnTheMainThreadInOrder)
{
  TvxQtUiDispatcher dispatcher;
  EXPECT_TRUE(dispatcher.IsUiThread());
  constexpr int Workers = 4, Calls = 250;
  std::vector<std::vector<int>> seen(Workers);
  std::atomic<int> ran{0};
  std::atomic<bool> offMain{false};
  QThread* const main = QThread::currentThread();

  std::vector<std::thread> workers;
  for (int w = 0; w < Workers; ++w)
    workers.emplace_back([&, w] {
      EXPECT_FALSE(dispatcher.IsUiThread());
      for (int i = 0; i < Calls; ++i)
        dispatcher.Post([&, w, i] {
          if (QThread::currentThread() != main)
            offMain = true;
          // seen has no lock: the calls are meant to run one at a time on the main thread, and the
          // test reads it only after they have all run.
          seen[size_t(w)].push_back(i);
          ++ran;
        });
    });
  for (std::thread& t : workers)
    t.join();

  // The workers have joined, so the 4 * 250 = 1000 calls are already posted; ASSERT stops here if
  // some did not run, before seen is read.
  ASSERT_TRUE(RunEventsUntil([&] { return ran == Workers * Calls; }));
  EXPECT_FALSE(offMain);
  for (const std::vector<int>& calls : seen) {
    ASSERT_EQ(calls.size(), size_t(Calls));
    for (int i = 0; i < Calls; ++i)
      EXPECT_EQ(calls[size_t(i)], i);
  }
}

TEST(UiDispatcher, APostOnTheMainThreadRunsOnlyAfterTheCurrentCall)
{
  TvxQtUiDispatcher dispatcher;
  bool ran = false;
  dispatcher.Post([&] { ran = true; });
  // No event loop has run since Post, so a true value here would mean that Post called the
  // function directly.
  EXPECT_FALSE(ran);
  EXPECT_TRUE(RunEventsUntil([&] { return ran; }));
}

TEST(UiDispatcher, ErrorsOfCallsGoToTheHandlerNotTheEventLoop)
{
  TvxQtUiDispatcher dispatcher;
  QString message;
  dispatcher.SetErrorHandler([&](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const Exception& e) {
      message = e.Message();
    }
  });
  bool after = false;
  std::thread worker([&] {
    dispatcher.Post([] { throw Exception("load failed"); });
    // Posted behind the throwing call, so once after is set the handler has had its error; it also
    // shows that the queue goes on after a throw.
    dispatcher.Post([&] { after = true; });
  });
  worker.join();
  ASSERT_TRUE(RunEventsUntil([&] { return after; }));
  EXPECT_EQ(message, "load failed");
}

TEST(UiDispatcher, CallsQueuedWhenTheDispatcherGoesAreDropped)
{
  // Declared outside the block so that it outlives the dispatcher and a call that runs late could
  // still be seen.
  bool ran = false;
  {
    TvxQtUiDispatcher dispatcher;
    dispatcher.Post([&] { ran = true; });
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

TEST(ManualUiDispatcher, DrainRunsWorkersCallsAndTheCallsTheyPostInOrder)
{
  TvxManualUiDispatcher dispatcher;
  std::vector<int> order;
  std::thread worker([&] {
    EXPECT_FALSE(dispatcher.IsUiThread());
    for (int i = 0; i < 3; ++i)
      dispatcher.Post([&, i] {
        order.push_back(i);
        // Posted while Drain is running, behind 1 and 2 which already wait, hence 9 comes last and
        // Drain answers 3 + 1 = 4.
        if (i == 0)
          dispatcher.Post([&] { order.push_back(9); });
      });
  });
  worker.join();
  EXPECT_TRUE(order.empty()) << "nothing runs before Drain";
  EXPECT_EQ(dispatcher.PendingCount(), 3);
  EXPECT_EQ(dispatcher.Drain(), 4);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 9}));
  EXPECT_EQ(dispatcher.Drain(), 0);
}

TEST(ManualUiDispatcher, WithoutAHandlerDrainRunsTheRestThenRethrows)
{
  TvxManualUiDispatcher dispatcher;
  bool after = false;
  dispatcher.Post([] { throw Exception("first"); });
  dispatcher.Post([&] { after = true; });
  // The first call's exception leaves Drain only after the second call has run and the queue is
  // empty.
  EXPECT_THROW(dispatcher.Drain(), Exception);
  EXPECT_TRUE(after);
  EXPECT_EQ(dispatcher.PendingCount(), 0);
}

} // namespace
