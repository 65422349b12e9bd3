// Connection copies in worker threads, and cancelling a running statement from another thread.
#include "connectivity/dbexpress/TSQLDader.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/base/TvxUiDispatcher.h"
#include "metadata/db/EDatabaseError.h"
#include "metadata/tasks/TvxAsyncSql.h"
#include "tests/connectivity/BackendServers.h"
#include "tests/connectivity/TcpRelay.h"

#include "VxTestSupport.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace vx;
using namespace vx::testdb;

namespace {

class DbExpressThreads : public testing::TestWithParam<TServer> {};

struct TCancelledOpen {
  QString Error;
  std::chrono::steady_clock::duration Elapsed{};
  bool Accepted = false;
};

// Opens dataSet while another thread asks once to cancel it, as soon as the connection counts
// the statement as running (which may be before the server runs it).
TCancelledOpen OpenWithCancel(TCustomConnection& connection, TDataSet& dataSet)
{
  TCancelledOpen outcome;
  std::atomic<bool> finished{false};
  std::atomic<bool> accepted{false};
  std::thread canceller([&] {
    while (!finished && !connection.IsExecuting())
      std::this_thread::yield();
    accepted = dataSet.RequestCancel();
  });
  const auto started = std::chrono::steady_clock::now();
  try {
    dataSet.Open();
  } catch (const EDatabaseError& e) {
    outcome.Error = e.Message();
  }
  outcome.Elapsed = std::chrono::steady_clock::now() - started;
  finished = true;
  canceller.join();
  outcome.Accepted = accepted;
  return outcome;
}

class DataAccessCancel : public testing::TestWithParam<TBackendServer> {};
class GenericBridgeCancel : public testing::TestWithParam<TBackendServer> {};
class FirebirdHeldCancel : public testing::TestWithParam<TServer> {};

TEST_P(DbExpressThreads, CopyOpenedInAWorkerRunsWhileTheOriginalIsInUse)
{
  VX_CONNECT_OR_SKIP(server, GetParam());
  TCustomConnection& connection = server.Connection();
  connection.Open();
  std::unique_ptr<TCustomConnection> copy(static_cast<TCustomConnection*>(CloneConnection(&connection)));
  ASSERT_FALSE(copy->Connected());

  std::atomic<bool> workerDone{false};
  QString workerName;
  QString workerError;
  bool originalRefused = false;
  std::thread worker([&] {
    try {
      // A Qt SQL connection belongs to the thread that opened it and refuses others.
      if (IsQtSql(GetParam())) {
        try {
          OpenQuery(connection, QStringLiteral("select 1 from customers"));
        } catch (const EDatabaseError&) {
          originalRefused = true;
        }
      }
      copy->Open();
      for (int i = 0; i < 20; ++i) {
        auto dataSet = OpenQuery(*copy, QStringLiteral("select name from customers where id = 2"));
        workerName = dataSet->Fields(0).AsString();
      }
      copy->Close();
    } catch (const Exception& e) {
      workerError = e.Message();
    }
    workerDone = true;
  });
  int originalRuns = 0;
  while (!workerDone || originalRuns == 0) {
    auto dataSet = OpenQuery(connection, QStringLiteral("select name from customers where id = 1"));
    EXPECT_EQ(dataSet->Fields(0).AsString(), u"Alice");
    ++originalRuns;
  }
  worker.join();
  EXPECT_EQ(workerError, u"");
  EXPECT_EQ(originalRefused, IsQtSql(GetParam()));
  EXPECT_EQ(workerName, u"Bob");
  EXPECT_FALSE(copy->Connected());
}

// One request, made as soon as the connection counts the statement as running, which may be
// before the server runs it: the request holds for the statement all the same.
TEST_P(DataAccessCancel, CancelStopsALongStatementAndTheConnectionGoesOn)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  connection->Open();
  auto dataSet = connection->CreateDataSet();
  dataSet->PSSetCommandText(QString::fromUtf8(GetParam().Server.LongStatement));

  const TCancelledOpen outcome = OpenWithCancel(*connection, *dataSet);
  EXPECT_TRUE(outcome.Error.startsWith(u"The statement was cancelled")) << outcome.Error.toStdString();
  EXPECT_TRUE(outcome.Accepted);
  EXPECT_FALSE(dataSet->Active());
  // Far below what the statement takes when nothing stops it.
  EXPECT_LT(outcome.Elapsed, std::chrono::seconds(30));
  EXPECT_FALSE(connection->IsExecuting());

  auto next = OpenQuery(*connection, QStringLiteral("select name from customers where id = 2"));
  EXPECT_EQ(next->Fields(0).AsString(), u"Bob");
  // Nothing runs now, so a request has nothing to stop and the next statement is left alone.
  EXPECT_FALSE(dataSet->RequestCancel());
  auto after = OpenQuery(*connection, QStringLiteral("select name from customers where id = 1"));
  EXPECT_EQ(after->Fields(0).AsString(), u"Alice");
}

// Qt's drivers cannot cancel, and Qt SQL alone reaches no client library: a request is
// refused, and the statement ends as it would have, with its rows.
TEST_P(GenericBridgeCancel, ACancelTheDriverCannotDoIsRefusedAndTheStatementEndsWithItsRows)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  TvxRDdbExMetadataProvider provider;
  provider.SetConnection(&connection.QtConnection());
  connection->Open();
  EXPECT_FALSE(provider.SupportCancelAsyncExecSql());
  auto dataSet = connection->CreateDataSet();
  // Long enough for the request to come while it runs.
  dataSet->PSSetCommandText(GetParam().Server.Env == QByteArray("PG")
                                ? QStringLiteral("select 7 as n from pg_sleep(0.5)")
                                : QStringLiteral("select sleep(0.5) + 7 as n"));
  const TCancelledOpen outcome = OpenWithCancel(*connection, *dataSet);
  EXPECT_FALSE(outcome.Accepted);
  EXPECT_EQ(outcome.Error, u"");
  ASSERT_TRUE(dataSet->Active());
  EXPECT_EQ(dataSet->Fields(0).AsInteger(), 7);
  EXPECT_FALSE(provider.CancelSQLDatasetAsync(&connection.QtConnection(), dataSet.get()));
}

// The same through a background task on a copy: it is not reported cancelled, and it
// completes with the statement's rows.
TEST_P(GenericBridgeCancel, ATaskTheDriverCannotCancelIsNotReportedCancelled)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  TvxRDdbExMetadataProvider provider;
  provider.SetConnection(&connection.QtConnection());
  TvxManualUiDispatcher ui;
  std::shared_ptr<TvxAsyncSql> task = provider.CreateSqlAsync(nullptr);
  task->SetUiDispatcher(&ui);
  task->SetSql(GetParam().Server.Env == QByteArray("PG") ? QStringLiteral("select 7 as n from pg_sleep(1)")
                                                         : QStringLiteral("select sleep(1) + 7 as n"));
  task->Run();
  // Before the statement runs a cancel would keep it from starting.
  while (!task->GetConnection()->IsExecuting() && !task->Wait(0))
    std::this_thread::yield();
  EXPECT_FALSE(task->Cancel());
  ASSERT_TRUE(task->Wait(20000));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (task.use_count() > 1 && std::chrono::steady_clock::now() < deadline) {
    ui.Drain();
    std::this_thread::yield();
  }
  ASSERT_EQ(task.use_count(), 1);
  ASSERT_EQ(task->GetState(), vxtCompleted);
  EXPECT_EQ(task->GetDataset()->Fields(0).AsInteger(), 7);
}

// The server takes a cancel request at once only when nothing else waits unread on the
// connection; one that it reads in one piece with the statement's execution and first fetch
// (which the client library sends together) waits behind them, and so does every request
// after it. The relay makes every request arrive that way, which a busy machine or a freshly
// started server does now and then: the statement still stops, and the connection goes on.
TEST_P(FirebirdHeldCancel, RequestsQueuedBehindTheStatementStillStopIt)
{
  TTcpRelay relay(qEnvironmentVariableIntValue("VX_FB_PORT"));
  VX_CONNECT_OR_SKIP(server, GetParam());
  ASSERT_NE(relay.Port(), 0);
  TCustomConnection& connection = server.Connection();
  const QString port = QString::number(relay.Port());
  if (IsQtSql(GetParam())) {
    server->SetParam(QStringLiteral("Port"), port);
  } else {
#ifdef VX_TEST_IBX
    auto& database = static_cast<TIBDatabase&>(connection);
    database.SetDatabaseName(qEnvironmentVariable("VX_FB_HOST") + u'/' + port + u':' +
                             qEnvironmentVariable("VX_FB_DATABASE"));
#endif
  }
  connection.Open();
  auto dataSet = connection.CreateDataSet();
  // Some 2*10^8 rows: far longer than the bound below, short enough to end by itself if the
  // cancel never arrives.
  dataSet->PSSetCommandText(
      QStringLiteral("with recursive r (n) as (select 1 from rdb$database union all "
                     "select n + 1 from r where n < 600) select count(*) from r a, r b, r c"));

  relay.HoldStatements(true);
  const TCancelledOpen outcome = OpenWithCancel(connection, *dataSet);
  relay.HoldStatements(false);
  EXPECT_TRUE(outcome.Error.startsWith(u"The statement was cancelled")) << outcome.Error.toStdString();
  EXPECT_LT(outcome.Elapsed, std::chrono::seconds(20));
  // Nothing of the stop is left for the next statements.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(OpenQuery(connection, QStringLiteral("select name from customers where id = 2"))
                  ->Fields(0)
                  .AsString(),
              u"Bob");
}

INSTANTIATE_TEST_SUITE_P(Servers, DbExpressThreads, testing::ValuesIn(Servers), ServerName);
// ODBC cancels through SQLCancel, the Firebird client library through fb_cancel_operation.
INSTANTIATE_TEST_SUITE_P(Backends, DataAccessCancel, testing::ValuesIn(AllBackendServers()),
                         BackendServerName);
INSTANTIATE_TEST_SUITE_P(Backends, GenericBridgeCancel, testing::ValuesIn(QtOdbcServers), BackendServerName);
// Through Qt SQL's driver and through the Firebird client library's own backend.
INSTANTIATE_TEST_SUITE_P(Servers, FirebirdHeldCancel, testing::Values(Servers[3], Servers[4]), ServerName);

} // namespace
