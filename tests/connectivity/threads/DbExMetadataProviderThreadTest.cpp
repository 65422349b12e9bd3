// The dbExpress metadata provider closing a connection from another thread while a
// statement runs on it.
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "tests/connectivity/DbServers.h"

#include "VxTestSupport.h"

#include <atomic>
#include <thread>

using namespace vx;
using namespace vx::testdb;

namespace {

class DbExMetadataProviderThreads : public testing::TestWithParam<TServer> {};

// Closing from elsewhere stops the running statement and leaves the connection to the
// thread that opened it, which goes on using it and closes it itself.
TEST_P(DbExMetadataProviderThreads, CloseFromAnotherThreadStopsTheRunningStatement)
{
  VX_CONNECT_OR_SKIP(connection, GetParam());
  TvxRDdbExMetadataProvider provider;
  provider.SetConnection(connection.get());
  provider.Connect();

  // Once, as soon as the statement counts as running.
  std::atomic<bool> finished{false};
  std::thread closer([&] {
    while (!finished && !connection->IsExecuting())
      std::this_thread::yield();
    if (!finished)
      provider.CloseConnection(connection.get());
  });
  QString error;
  try {
    provider.ExecSQLDatasetUR(QString::fromUtf8(GetParam().LongStatement), nullptr);
  } catch (const EVorlexError& e) {
    error = e.Message();
  }
  finished = true;
  closer.join();

  EXPECT_TRUE(error.contains(u"The statement was cancelled")) << error.toStdString();
  ASSERT_TRUE(connection->Connected());
  std::unique_ptr<TDataSet> next =
      provider.ExecSQLDatasetUR(QStringLiteral("select name from customers where id = 2"), nullptr);
  EXPECT_EQ(next->Fields(0).AsString(), u"Bob");
  next.reset();
  provider.Disconnect();
  EXPECT_FALSE(connection->Connected());
}

INSTANTIATE_TEST_SUITE_P(Servers, DbExMetadataProviderThreads, testing::Values(Servers[0], Servers[1]),
                         ServerName);

} // namespace
