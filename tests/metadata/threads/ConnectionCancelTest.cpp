/*
 * Checks that one thread can cancel a statement that another thread is running, using a scripted
 * connection that replays prepared answers. A test queues the statements it expects on a shared
 * script, opens the connection and then sends the SQL. RequestCancel returns true when it reaches
 * a running statement, while a request made on an idle connection must leave the next statement
 * alone.
 */
#include "VxTestSupport.h"

#include "metadata/db/EDatabaseError.h"
#include "metadata/db/TScriptedConnection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace vx;
using namespace std::chrono_literals;

namespace {

// A database error comes back as its message, so the worker thread can hand over text; an
// exception leaving a std::thread function would end the process.
QString RunQuery(TCustomConnection& connection, const QString& sql)
{
  std::unique_ptr<TDataSet> ds = connection.CreateDataSet();
  ds->PSSetCommandText(sql);
  try {
    ds->Open();
  } catch (const EDatabaseError& e) {
    return e.Message();
  }
  return ds->Fields(0).AsString();
}

TEST(ConnectionCancel, StopsTheRunningStatementFromAnotherThread)
{
  auto script = std::make_shared<TSqlScript>();
  script->Expect("select pg_sleep(60)").WaitsForCancel();
  script->Expect("select 2").Returns(u"A\n2");
  TScriptedConnection connection(script);
  connection.Open();
  EXPECT_FALSE(connection.RequestCancel()); // nothing runs yet

  QString outcome;
  std::thread worker([&] { outcome = RunQuery(connection, "select pg_sleep(60)"); });
  // The cancel has to wait until the statement is known to be blocked. Sent earlier, it would find
  // nothing running and return false.
  ASSERT_TRUE(script->WaitUntilBlocked(10s));
  EXPECT_TRUE(connection.IsExecuting());
  EXPECT_TRUE(connection.RequestCancel());
  worker.join();
  EXPECT_EQ(outcome, "The statement was cancelled");
  EXPECT_FALSE(connection.IsExecuting());
  // The connection goes on, and the old request does not touch the next statement.
  EXPECT_EQ(RunQuery(connection, "select 2"), "2");
  EXPECT_NO_THROW(script->CheckFinished());
}

TEST(ConnectionCancel, RequestBeforeTheStatementDoesNotStopIt)
{
  auto script = std::make_shared<TSqlScript>();
  // With no cancel, the wait ends after 200 ms and Open fails with a script mismatch.
  script->Expect("select slow").WaitsForCancel(200ms);
  TScriptedConnection connection(script);
  connection.Open();
  EXPECT_FALSE(connection.RequestCancel());
  std::unique_ptr<TDataSet> ds = connection.CreateDataSet();
  ds->PSSetCommandText("select slow");
  EXPECT_THROW(ds->Open(), EScriptMismatch); // ran until its limit: nothing cancelled it
}

TEST(ConnectionCancel, ConcurrentRequestsWhileStatementsComeAndGo)
{
  constexpr int Statements = 300;
  auto script = std::make_shared<TSqlScript>();
  for (int i = 0; i < Statements; ++i)
    script->Expect(QStringLiteral("select %1").arg(i)).Returns(QStringLiteral("A:Integer\n%1").arg(i));
  TScriptedConnection connection(script);
  connection.Open();

  std::atomic<bool> done{false};
  std::atomic<int> accepted{0};
  std::vector<std::thread> cancellers;
  for (int t = 0; t < 3; ++t)
    cancellers.emplace_back([&] {
      while (!done.load()) {
        if (connection.RequestCancel())
          accepted.fetch_add(1);
        std::this_thread::yield();
      }
    });
  int answered = 0;
  // A match adds 1. A cancelled statement would return the error message instead of its number and
  // lower the total.
  for (int i = 0; i < Statements; ++i)
    answered += RunQuery(connection, QStringLiteral("select %1").arg(i)) == QString::number(i);
  done = true;
  for (std::thread& t : cancellers)
    t.join();
  // Recorded rows ignore a request; what counts is that requests and statements never race.
  EXPECT_EQ(answered, Statements);
  EXPECT_FALSE(connection.IsExecuting());
  EXPECT_NO_THROW(script->CheckFinished());
}

} // namespace
