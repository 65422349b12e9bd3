// Background tasks: their state machine, the reports on the UI thread, cancel and the
// end of their life, on scripted connections.
#include "VxTestSupport.h"

#include "core/base/TvxUiDispatcher.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/db/TScriptedConnection.h"
#include "metadata/tasks/TvxAsyncSql.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

using namespace vx;
using namespace std::chrono_literals;

namespace {

// Records the events of a task, each with whether it ran on the UI thread.
struct TEventLog {
  // Events come from the worker and from the thread that serves the reports, so the list is
  // touched only under this lock.
  std::mutex Lock;
  QStringList Events;
  // Raised by the handlers and polled by the waiting test without the lock, hence atomic.
  std::atomic<bool> Stopped{false};
  std::atomic<bool> Cleaned{false};

  void Add(const QString& text)
  {
    std::lock_guard lock(Lock);
    Events << text;
  }
  // Returns a copy, so the caller can compare it while the worker goes on adding.
  QStringList Get()
  {
    std::lock_guard lock(Lock);
    return Events;
  }
};

// Must be called before Run(). The handlers hold references to the log and the dispatcher, so both
// have to outlive the task. A test that needs its own handler assigns it afterwards, and the event
// it replaces is then missing from the log.
void Track(TvxTask& task, TEventLog& log, const IvxUiDispatcher& ui)
{
  auto on = [&log, &ui](const char* name) {
    return [&log, &ui, name](TvxTask*) {
      log.Add(QString::fromLatin1(name) + QLatin1String(ui.IsUiThread() ? "@ui" : "@worker"));
    };
  };
  task.OnCompleted = on("completed");
  task.OnCanceled = on("canceled");
  task.OnFaulted = on("faulted");
  task.OnInitThread = on("init");
  task.OnCleanupThread = [&log, &ui](TvxTask*) {
    // The entry is written before the flag is raised, so whoever sees Cleaned set also finds the
    // cleanup in the list.
    log.Add(ui.IsUiThread() ? u"cleanup@ui"_qs : u"cleanup@worker"_qs);
    log.Cleaned = true;
  };
  task.OnStopped = [&log, &ui](TvxTask*) {
    log.Add(ui.IsUiThread() ? u"stopped@ui"_qs : u"stopped@worker"_qs);
    log.Stopped = true;
  };
}

// Serves the reports until the task has stopped.
void DrainUntil(TvxManualUiDispatcher& ui, const std::function<bool()>& done)
{
  // The deadline turns a hanging task into a failed test instead of an endless run.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    // The reports run on the thread that calls Drain(), which is why the tests expect them as @ui.
    ui.Drain();
    std::this_thread::yield();
  }
  // A fatal assertion in a helper leaves the helper only; the calling test goes on with its next
  // line.
  ASSERT_TRUE(done()) << "the task did not finish";
}

// Serves the reports until the worker is done with the task (so the test's reference
// is the last, and the provider is not freed under a worker still using it).
template <class T> void Settle(TvxManualUiDispatcher& ui, TEventLog& log, const std::shared_ptr<T>& task)
{
  // The flags are raised inside handlers, while the worker still holds the task, so the reference
  // count is checked as well. The task is passed by reference to keep that count at 1; another
  // shared copy in a test would make this run into the deadline.
  DrainUntil(ui, [&] { return log.Stopped && log.Cleaned && task.use_count() == 1; });
}

struct AsyncSqlTask : testing::Test {
  // Parent of the connection and the provider, which it deletes. Being declared first, it is
  // destroyed last, after the dispatcher and the log.
  QObject owner;
  std::shared_ptr<TSqlScript> script = std::make_shared<TSqlScript>();
  TScriptedConnection* connection = new TScriptedConnection(script, &owner);
  TvxBaseMetadataProvider* provider = new TvxBaseMetadataProvider(&owner);
  TvxManualUiDispatcher ui;
  TEventLog log;

  void SetUp() override { provider->SetConnection(connection); }

  // Without a connection argument the task works on a private copy of the provider's connection;
  // with one it runs on exactly that connection. The tests use this to choose between a task that
  // can be cancelled and one that cannot.
  std::shared_ptr<TvxAsyncSql> Task(const QString& sql, TCustomConnection* on = nullptr)
  {
    auto task = on ? std::make_shared<TvxAsyncSql>(nullptr, provider, on)
                   : std::make_shared<TvxAsyncSql>(nullptr, provider);
    task->SetUiDispatcher(&ui);
    task->SetSql(sql);
    Track(*task, log, ui);
    return task;
  }
  void Finish(const std::shared_ptr<TvxAsyncSql>& task) { Settle(ui, log, task); }
};

TEST_F(AsyncSqlTask, CompletesOnACopyAndReportsOnTheUiThread)
{
  // No parameters are declared for this step, so the value 7 sent with it is not compared.
  script->Expect("select name from t where id = :id").Returns(u"NAME\nAda");
  auto task = Task("select name from t where id = :id");
  ASSERT_EQ(task->GetParams().Count(), 1); // found in the text
  task->GetParams()[0].SetValue(7);
  task->Run();
  // Nothing drains the dispatcher yet, so Wait() must return once the work is done and not depend
  // on the reports being served.
  EXPECT_TRUE(task->Wait(TvxTask::WaitForever));
  Finish(task);
  // Cleanup comes last although it needs no UI thread: the worker holds it back until its reports
  // have been served.
  EXPECT_EQ(log.Get(), QStringList({"init@worker", "completed@ui", "stopped@ui", "cleanup@worker"}));
  EXPECT_EQ(task->GetState(), vxtCompleted);
  EXPECT_NE(task->GetConnection(), connection); // a private copy
  ASSERT_NE(task->GetDataset(), nullptr);
  EXPECT_EQ(task->GetDataset()->Fields(0).AsString(), u"Ada");
  EXPECT_FALSE(connection->Connected()); // the provider's own connection was not used
  // A mismatch stays recorded in the script, so an empty text shows that the statement sent was
  // the expected one.
  EXPECT_EQ(script->Failure(), QString());
}

TEST_F(AsyncSqlTask, CancelOfTheCopyIsReportedAsCanceledNotFaulted)
{
  script->Expect("select pg_sleep(30)").WaitsForCancel();
  auto task = Task("select pg_sleep(30)");
  task->Run();
  // Makes sure the statement is already running. An earlier cancel would take another path, in
  // which the statement is not sent.
  ASSERT_TRUE(script->WaitUntilBlocked(10s));
  EXPECT_FALSE(task->Wait(0));
  EXPECT_EQ(task->GetState(), vxtRunning);
  ASSERT_TRUE(task->GetCanCancel());
  EXPECT_TRUE(task->Cancel());
  EXPECT_TRUE(task->Cancel()); // already cancelled
  EXPECT_TRUE(task->Wait(TvxTask::WaitForever));
  EXPECT_TRUE(task->Wait(0)); // stays set
  Finish(task);
  EXPECT_EQ(task->GetState(), vxtCanceled);
  // The interrupted statement ends with an error, but after an accepted cancel the task does not
  // keep it as its own.
  EXPECT_EQ(task->GetException(), nullptr);
  EXPECT_EQ(log.Get(), QStringList({"init@worker", "canceled@ui", "stopped@ui", "cleanup@worker"}));
}

TEST_F(AsyncSqlTask, ProviderConnectionWithoutProviderCancelCannotBeCancelled)
{
  script->Expect("select slow").WaitsForCancel();
  auto task = Task("select slow", connection);
  task->Run();
  ASSERT_TRUE(script->WaitUntilBlocked(10s));
  // The task runs on the provider's own connection here, not on a private copy, and so declines to
  // cancel it.
  EXPECT_FALSE(task->GetCanCancel());
  EXPECT_FALSE(task->Cancel());
  EXPECT_EQ(task->GetState(), vxtRunning);
  // Stopped from outside, the statement's error is the task's fault.
  connection->RequestCancel();
  Finish(task);
  EXPECT_EQ(task->GetState(), vxtFaulted);
  EXPECT_EQ(log.Get(), QStringList({"init@worker", "faulted@ui", "stopped@ui", "cleanup@worker"}));
}

// A backend that cannot stop a statement refuses the request: the task goes on running
// and ends with its rows, not reported cancelled.
TEST_F(AsyncSqlTask, CancelTheBackendRefusesLeavesTheTaskRunningToItsRows)
{
  connection->SetCancelRefused(true); // and so does the copy
  // Holds() blocks the statement until Release(), after which it still delivers its rows.
  script->Expect("select name from t").Holds().Returns(u"NAME\nAda");
  auto task = Task("select name from t");
  task->Run();
  ASSERT_TRUE(script->WaitUntilBlocked(10s));
  EXPECT_TRUE(task->GetConnection()->IsExecuting());
  EXPECT_TRUE(task->GetCanCancel()); // before its statement the copy can still be cancelled
  // GetCanCancel() tells that a request may be made, not that it will succeed. After the refusal
  // the state must be running again.
  EXPECT_FALSE(task->Cancel());
  EXPECT_EQ(task->GetState(), vxtRunning);
  script->Release();
  Finish(task);
  EXPECT_EQ(task->GetState(), vxtCompleted);
  ASSERT_NE(task->GetDataset(), nullptr);
  EXPECT_EQ(task->GetDataset()->Fields(0).AsString(), u"Ada");
  EXPECT_EQ(log.Get(), QStringList({"init@worker", "completed@ui", "stopped@ui", "cleanup@worker"}));
}

// While the copy connects no statement runs on it for the backend to stop (and this one
// could not): the task keeps the request, and its statement is never sent.
TEST_F(AsyncSqlTask, CancelWhileTheCopyConnectsKeepsTheStatementFromStarting)
{
  connection->SetCancelRefused(true);
  // A handshake: connected tells the test that the worker has reached the handler, and cancelled
  // lets the worker go on.
  std::promise<void> connected, cancelled;
  // A shared future can be copied, which a handler stored in a std::function requires; a plain
  // future can only be moved.
  std::shared_future<void> resume = cancelled.get_future().share();
  provider->OnConnectionCopyConnected = [&connected, resume](TObject*, TCustomConnection*) {
    connected.set_value();
    resume.wait();
  };
  auto task = Task("select name from t");
  task->Run();
  connected.get_future().wait();
  EXPECT_FALSE(task->GetConnection()->IsExecuting());
  // The backend is set to refuse, yet this succeeds, because no statement is running and the task
  // itself keeps the request.
  EXPECT_TRUE(task->Cancel());
  // The state changes at once, while the worker is still held in the handler.
  EXPECT_EQ(task->GetState(), vxtCanceled);
  // Has to come before Finish(): the worker waits in the handler without a time limit.
  cancelled.set_value();
  Finish(task);
  EXPECT_EQ(task->GetState(), vxtCanceled);
  EXPECT_EQ(task->GetException(), nullptr);
  EXPECT_TRUE(script->Sent().isEmpty());
  EXPECT_EQ(log.Get(), QStringList({"init@worker", "canceled@ui", "stopped@ui", "cleanup@worker"}));
}

TEST_F(AsyncSqlTask, StatementErrorFaultsWithTheQueryError)
{
  script->Expect("select * from nowhere").Fails("no such table: nowhere");
  auto task = Task("select * from nowhere");
  QString message;
  // Replaces the logging handler. It runs while Finish() drains the reports, on the test's own
  // thread, so message needs no lock.
  task->OnFaulted = [&message](TvxTask* sender) {
    try {
      std::rethrow_exception(sender->GetException());
    } catch (const EvxQueryError& e) {
      message = e.Message();
    }
  };
  task->Run();
  Finish(task);
  EXPECT_EQ(task->GetState(), vxtFaulted);
  // The query error wraps the server's message and adds the statement, so both must be found in
  // the text.
  EXPECT_TRUE(message.startsWith(u"Error executing query")) << message.toStdString();
  EXPECT_TRUE(message.contains(u"select * from nowhere"));
  EXPECT_TRUE(message.contains(u"no such table: nowhere"));
}

TEST_F(AsyncSqlTask, WithoutResultsTheStatementIsExecutedAndNoDatasetMade)
{
  script->Expect("delete from t").Affects(3);
  auto task = Task("delete from t");
  // The statement is then executed for its effect, and the task completes with a null dataset.
  task->SetReturnResults(false);
  task->Run();
  Finish(task);
  EXPECT_EQ(task->GetState(), vxtCompleted);
  EXPECT_EQ(task->GetDataset(), nullptr);
  EXPECT_EQ(script->Sent(), QStringList({"delete from t"}));
}

TEST_F(AsyncSqlTask, PreparationFailuresReachTheCallerAndLeaveTheTaskCreated)
{
  auto task = Task("select 1");
  // The handler runs during preparation on the calling thread, so its exception leaves Run()
  // directly and no worker is started.
  task->OnCustomizeDataset = [](TObject*, TDataSet*) { throw EVorlexError(u"no customizing"_qs); };
  EXPECT_THROW(task->Run(), EVorlexError);
  EXPECT_EQ(task->GetState(), vxtCreated);
  EXPECT_FALSE(task->Wait(0));
  EXPECT_FALSE(task->Cancel());
  // Freed without ever starting: nothing waits for a signal nobody sets.
  task.reset();

  // Run() refuses a task that no shared_ptr owns, since the worker needs a reference of its own to
  // keep it alive.
  TvxTask unshared;
  EXPECT_THROW(unshared.Run(), EInvalidOperation);
  EXPECT_TRUE(script->Sent().isEmpty());
}

TEST_F(AsyncSqlTask, DroppedWhileRunningTheTaskEndsAndIsFreed)
{
  script->Expect("select slow").WaitsForCancel();
  auto task = Task("select slow", connection);
  // Observes the task without keeping it alive, so the test can see when the worker's reference is
  // gone.
  std::weak_ptr<TvxAsyncSql> watch = task;
  task->Run();
  ASSERT_TRUE(script->WaitUntilBlocked(10s));
  task.reset(); // the worker keeps it
  EXPECT_FALSE(watch.expired());
  connection->RequestCancel();
  // Settle() needs a reference of the test's own, which was given up above, so the wait is for the
  // weak pointer to expire.
  DrainUntil(ui, [&] { return log.Stopped && log.Cleaned && watch.expired(); });
  EXPECT_EQ(log.Get().last(), "cleanup@worker");
}

// A task whose cancel and run are steered by the test.
class TSteeredTask : public TvxTask {
public:
  // CancelEntered reports that the cancel has begun, and CancelOutcome decides its result.
  // RunRelease lets the work end, and Body, if set, runs just before that.
  std::promise<void> CancelEntered;
  std::promise<bool> CancelOutcome;
  std::shared_future<bool> Outcome = CancelOutcome.get_future().share();
  std::promise<void> RunRelease;
  std::shared_future<void> Released = RunRelease.get_future().share();
  std::function<void()> Body;

  bool GetCanCancel() const override { return true; }

protected:
  bool CancelInternal() override
  {
    // A promise can be set once, so a second entry for the same task would throw
    // std::future_error. A concurrent Cancel() must therefore wait instead of coming in here.
    CancelEntered.set_value();
    return Outcome.get();
  }
  void RunInternal() override
  {
    // The worker stays here until the test sets RunRelease, so every test that starts such a task
    // has to release it.
    Released.wait();
    if (Body)
      Body();
  }
};

TEST(TaskStates, SecondCancelWaitsForTheFirstAndARunEndingMeanwhileIsCanceled)
{
  TvxManualUiDispatcher ui;
  TEventLog log;
  auto task = std::make_shared<TSteeredTask>();
  task->SetUiDispatcher(&ui);
  Track(*task, log, ui);
  task->Run();
  // Cancel() blocks until its outcome is set, so it runs on another thread while the test steers
  // it.
  auto first = std::async(std::launch::async, [&task] { return task->Cancel(); });
  // Once this returns the first cancel is inside CancelInternal(), so the second one meets a task
  // that is being cancelled.
  task->CancelEntered.get_future().wait();
  EXPECT_EQ(task->GetState(), vxtCanceling);
  auto second = std::async(std::launch::async, [&task] { return task->Cancel(); });
  // The work ends while the first cancel is still deciding: it waits for the outcome.
  task->RunRelease.set_value();
  EXPECT_FALSE(task->Wait(0));
  task->CancelOutcome.set_value(true);
  EXPECT_TRUE(first.get());
  EXPECT_TRUE(second.get());
  Settle(ui, log, task);
  // The work itself ended normally, but the accepted cancel decides the final state.
  EXPECT_EQ(task->GetState(), vxtCanceled);
  EXPECT_EQ(log.Get(), QStringList({"init@worker", "canceled@ui", "stopped@ui", "cleanup@worker"}));
}

TEST(TaskStates, FailedCancelLeavesTheTaskRunningToCompletion)
{
  TvxManualUiDispatcher ui;
  TEventLog log;
  auto task = std::make_shared<TSteeredTask>();
  task->SetUiDispatcher(&ui);
  Track(*task, log, ui);
  task->Run();
  // The outcome is set beforehand, so Cancel() can be called on the test's own thread without
  // blocking.
  task->CancelOutcome.set_value(false);
  EXPECT_FALSE(task->Cancel());
  // The failed request must take the state back from cancelling to running.
  EXPECT_EQ(task->GetState(), vxtRunning);
  task->RunRelease.set_value();
  Settle(ui, log, task);
  EXPECT_EQ(task->GetState(), vxtCompleted);
}

TEST(TaskStates, ACancelFailingAsTheWorkerStartsStillLetsTheWorkRun)
{
  TvxManualUiDispatcher ui;
  TEventLog log;
  auto task = std::make_shared<TSteeredTask>();
  task->SetUiDispatcher(&ui);
  Track(*task, log, ui);
  std::promise<void> go, started;
  auto goSignal = go.get_future().share();
  // Holds the worker before its work until the cancel is under way. It replaces the logging
  // handler, so no init entry is written in this test.
  task->OnInitThread = [goSignal, &started](TvxTask*) {
    goSignal.wait();
    started.set_value();
  };
  std::atomic<bool> ran{false};
  task->Body = [&ran] { ran = true; };
  task->Run();
  auto cancel = std::async(std::launch::async, [&task] { return task->Cancel(); });
  task->CancelEntered.get_future().wait();
  // The worker comes to its work while the cancel is still deciding (the pause lets it
  // get there), and the cancel then fails: the work must run, not be skipped.
  go.set_value();
  started.get_future().wait();
  std::this_thread::sleep_for(20ms);
  task->CancelOutcome.set_value(false);
  task->RunRelease.set_value();
  EXPECT_FALSE(cancel.get());
  Settle(ui, log, task);
  // The completed state alone would not show whether the work was skipped; the flag set by the
  // body does.
  EXPECT_TRUE(ran.load());
  EXPECT_EQ(task->GetState(), vxtCompleted);
}

TEST(TaskStates, FailuresOfTheBodyAndOfReportsStayOffTheEventLoop)
{
  TvxManualUiDispatcher ui;
  QStringList handled;
  // Receives exceptions that escape from a report, which would otherwise reach the code that
  // drains the queue.
  ui.SetErrorHandler([&handled](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      handled << QString::fromUtf8(e.what());
    }
  });
  TEventLog log;
  auto task = std::make_shared<TSteeredTask>();
  task->SetUiDispatcher(&ui);
  Track(*task, log, ui);
  QString faultMessage;
  task->OnFaulted = [&faultMessage](TvxTask* sender) {
    try {
      std::rethrow_exception(sender->GetException());
    } catch (const std::runtime_error& e) {
      faultMessage = QString::fromUtf8(e.what());
    }
    // Thrown after the message has been saved, so the test sees both the task's own error and the
    // failure of its handler.
    throw std::logic_error("handler broke");
  };
  task->Body = [] { throw std::runtime_error("disk on fire"); };
  task->Run();
  task->RunRelease.set_value();
  // Waits for OnStopped among other things, so it would run into the deadline if the failing
  // handler cut off the reports after it.
  Settle(ui, log, task);
  EXPECT_EQ(task->GetState(), vxtFaulted);
  EXPECT_EQ(faultMessage, u"disk on fire");
  // OnStopped still came after the failing OnFaulted, whose error went to the handler.
  EXPECT_EQ(handled, QStringList({"handler broke"}));
}

TEST(TaskStates, ReportsDroppedWithTheDispatcherReleaseTheWorker)
{
  // Held by pointer so that the test can destroy it while a report is still waiting.
  auto ui = std::make_unique<TvxManualUiDispatcher>();
  auto task = std::make_shared<TSteeredTask>();
  bool reported = false;
  task->OnStopped = [&reported](TvxTask*) { reported = true; };
  task->SetUiDispatcher(ui.get());
  std::weak_ptr<TvxTask> watch = task;
  task->Run();
  task->RunRelease.set_value();
  task.reset();
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // The queue is watched but not drained, which leaves the worker waiting for its report.
  while (ui->PendingCount() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  ASSERT_EQ(ui->PendingCount(), 1);
  // Destroying the dispatcher drops the report and must wake the worker; otherwise its reference
  // would keep the task alive and the pointer below would not expire.
  ui.reset();
  while (!watch.expired() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(reported);
}

TEST(TaskStates, QtDispatcherDeliversTheReportsInTheEventLoop)
{
  TvxQtUiDispatcher ui;
  TEventLog log;
  auto task = std::make_shared<TSteeredTask>();
  task->SetUiDispatcher(&ui);
  Track(*task, log, ui);
  QEventLoop loop;
  // Replaces the logging handler so that the last report also ends the loop. It is set before
  // Run(), so the report cannot be missed.
  task->OnStopped = [&log, &ui, &loop](TvxTask*) {
    log.Add(ui.IsUiThread() ? u"stopped@ui"_qs : u"stopped@worker"_qs);
    loop.quit();
  };
  task->Run();
  task->RunRelease.set_value();
  // Ends the loop after 10 seconds if no report arrives, so that a failure does not hang the run.
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(task->Wait(TvxTask::WaitForever));
  // The loop ends with the stopped report, but cleanup follows on the worker. Waiting for its
  // reference to go makes the log complete before the comparison.
  while (task.use_count() > 1) // the worker still ending
    std::this_thread::yield();
  EXPECT_EQ(log.Get(), QStringList({"init@worker", "completed@ui", "stopped@ui", "cleanup@worker"}));
}

} // namespace
