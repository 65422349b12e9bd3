// Background metadata loading while the PostgreSQL server dies: the load ends with an
// error through the asynchronous error event, the container stays as it was, and a load
// after the server is back succeeds. The test kills a server of its own.

#include "AsyncLoadingFixture.h"
#include "PrivatePostgreSQL.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TDataSet.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace vx;
using namespace vx::test;
using namespace vx::testdb;

namespace {

// Holds a loading worker right after it opened its connection, until the test lets it
// go on: the server dies at that point, not at some moment of the catalogue reading.
class TLoadGate {
public:
  static TLoadGate& Instance()
  {
    static TLoadGate gate;
    return gate;
  }
  void Arm(std::thread::id uiThread)
  {
    std::lock_guard lock(FLock);
    FUiThread = uiThread;
    FArmed = true;
    FReached = FOpen = false;
  }
  void Open()
  {
    {
      std::lock_guard lock(FLock);
      FOpen = true;
      FArmed = false;
    }
    FChanged.notify_all();
  }
  bool Reached()
  {
    std::lock_guard lock(FLock);
    return FReached;
  }
  // Called by the loading worker; the UI thread's own connecting passes.
  void Pass()
  {
    std::unique_lock lock(FLock);
    if (!FArmed || std::this_thread::get_id() == FUiThread)
      return;
    FReached = true;
    // Bounded: a test that failed before opening must not leave the worker hanging.
    FChanged.wait_for(lock, std::chrono::seconds(60), [&] { return FOpen; });
  }

private:
  std::mutex FLock;
  std::condition_variable FChanged;
  std::thread::id FUiThread;
  bool FArmed = false;
  bool FReached = false;
  bool FOpen = false;
};

// The application's provider; the loading worker works on a copy of the same class.
class TGatedMetadataProvider : public TvxRDdbExMetadataProvider {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TGatedMetadataProvider(QObject* owner = nullptr) : TvxRDdbExMetadataProvider(owner) {}
  void OpenConnection(TCustomConnection* connection) override
  {
    TvxRDdbExMetadataProvider::OpenConnection(connection);
    TLoadGate::Instance().Pass();
  }
};

class MetadataLoadingServerFault : public AsyncLoadingTest {
public:
  ~MetadataLoadingServerFault() override { TLoadGate::Instance().Open(); }

  bool Delivered() const
  {
    return !Engine.IsAsyncMetadataLoading() && (Log.contains("loaded") || Log.join(',').contains("error"));
  }

  TGatedMetadataProvider* Metadata = new TGatedMetadataProvider(&Owner);
};

TEST_F(MetadataLoadingServerFault, AServerKilledDuringALoadFailsItCleanlyAndALaterLoadSucceeds)
{
  if (qEnvironmentVariable("VX_PG_HOST").isEmpty() && qEnvironmentVariable("VX_DB_SERVERS_OPTIONAL") == u"1")
    GTEST_SKIP() << "VX_DB_SERVERS_OPTIONAL=1 and no PostgreSQL server";
  TPrivatePostgreSQL server;
  ASSERT_TRUE(server.Start());
  std::unique_ptr<TSQLConnection> connection = server.Connection();
  connection->Open();
  connection->CreateDataSet()->PSExecuteStatement("create table orders (id integer primary key)", TParams());
  connection->Close();
  Metadata->SetConnection(connection.get());
  Engine.SetMetadataProvider(Metadata);
  Engine.MetadataContainer()->AddTable("kept");

  TLoadGate::Instance().Arm(std::this_thread::get_id());
  Engine.LoadMetadataAsync();
  ASSERT_TRUE(RunUntil([] { return TLoadGate::Instance().Reached(); }));
  server.Kill();
  TLoadGate::Instance().Open();
  ASSERT_TRUE(RunUntil([&] { return Delivered(); })) << Log.join(",").toStdString();
  QCoreApplication::processEvents();

  ASSERT_EQ(Log.size(), 3) << Log.join(",").toStdString();
  EXPECT_EQ(Log.mid(0, 2).join(","), "started,stopped");
  EXPECT_TRUE(Log[2].startsWith("error: ") && Log[2].size() > 10) << Log[2].toStdString();
  EXPECT_FALSE(Engine.IsAsyncMetadataLoading());
  ASSERT_EQ(Engine.MetadataContainer()->Count(), 1);
  EXPECT_EQ(Engine.MetadataContainer()->Items(0)->NameStr(), "kept");

  // The server is back: the next load reads the catalogue.
  ASSERT_TRUE(server.Restart());
  Log.clear();
  Engine.LoadMetadataAsync();
  ASSERT_TRUE(RunUntil([&] { return Delivered(); })) << Log.join(",").toStdString();
  EXPECT_EQ(Log.join(","), "started,stopped,loaded");
  QStringList names;
  for (int i = 0; i < Engine.MetadataContainer()->Count(); ++i)
    names << Engine.MetadataContainer()->Items(i)->NameStr();
  EXPECT_TRUE(names.contains("orders")) << names.join(",").toStdString();
  EXPECT_TRUE(names.contains("kept"));
}

} // namespace

#include "MetadataLoadingServerFaultTest.moc"
