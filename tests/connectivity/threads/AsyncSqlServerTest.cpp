// Background statements on real servers: a long statement cancelled through the client
// library, and the connection going on afterwards.
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/base/TvxUiDispatcher.h"
#include "metadata/tasks/TvxAsyncSql.h"
#include "tests/connectivity/DbServers.h"

#include "VxTestSupport.h"

#include <chrono>
#include <thread>

using namespace vx;
using namespace vx::testdb;
using namespace std::chrono_literals;

namespace {

class AsyncSqlServer : public testing::TestWithParam<TServer> {};

// Serves the reports until the worker is done with the task.
template <class Done> void DrainUntil(TvxManualUiDispatcher& ui, Done done)
{
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    ui.Drain();
    std::this_thread::yield();
  }
  ASSERT_TRUE(done());
}

TEST_P(AsyncSqlServer, LongStatementIsCancelledAndTheServerGoesOn)
{
  VX_CONNECT_OR_SKIP(connection, GetParam());
  TvxRDdbExMetadataProvider provider;
  provider.SetConnection(connection.get());
  TvxManualUiDispatcher ui;

  std::shared_ptr<TvxAsyncSql> task = provider.CreateSqlAsync(nullptr);
  task->SetUiDispatcher(&ui);
  task->SetSql(QString::fromUtf8(GetParam().LongStatement));
  QStringList events;
  task->OnCompleted = [&events](TvxTask*) { events << "completed"; };
  task->OnCanceled = [&events](TvxTask*) { events << "canceled"; };
  task->OnFaulted = [&events](TvxTask*) { events << "faulted"; };
  task->OnStopped = [&events](TvxTask*) { events << "stopped"; };
  task->Run();
  // Cancelling before the statement reached the server would leave nothing to stop.
  const auto started = std::chrono::steady_clock::now() + 20s;
  while (!task->GetConnection()->IsExecuting() && std::chrono::steady_clock::now() < started)
    std::this_thread::yield();
  ASSERT_TRUE(task->GetConnection()->IsExecuting());

  // One request, which may come before the server runs the statement: it must hold. The
  // statement would run for minutes; the wait is a bound against a lost request, not a
  // timing (a sanitizer build on a busy machine takes its time).
  EXPECT_TRUE(task->Cancel());
  ASSERT_TRUE(task->Wait(20000));
  DrainUntil(ui, [&] { return events.size() == 2 && task.use_count() == 1; });
  EXPECT_EQ(task->GetState(), vxtCanceled);
  EXPECT_EQ(events, QStringList({"canceled", "stopped"}));
  task.reset();

  // The server and the provider's connection go on, in the background and in front.
  std::shared_ptr<TvxAsyncSql> next =
      provider.ExecSQLDatasetURAsync(QStringLiteral("select name from customers where id = 2"), nullptr);
  // Without a dispatcher of its own, it reports on its worker.
  EXPECT_TRUE(next->Wait(TvxTask::WaitForever));
  DrainUntil(ui, [&] { return next.use_count() == 1; });
  EXPECT_EQ(next->GetState(), vxtCompleted);
  EXPECT_EQ(next->GetDataset()->Fields(0).AsString(), u"Bob");
  std::unique_ptr<TDataSet> front =
      provider.ExecSQLDatasetUR(QStringLiteral("select name from customers where id = 1"), nullptr);
  EXPECT_EQ(front->Fields(0).AsString(), u"Alice");
}

INSTANTIATE_TEST_SUITE_P(Servers, AsyncSqlServer, testing::Values(Servers[0], Servers[1]), ServerName);

} // namespace
