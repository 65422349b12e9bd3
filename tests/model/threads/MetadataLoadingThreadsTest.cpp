// Background metadata loading of the engine: a worker on copies of the providers,
// its reports and its outcome on the UI thread through the dispatcher.
#include "../FakeCatalogueProvider.h"
#include "../QueryModelFixture.h"
#include "../RecordingDesignerHost.h"

#include "core/base/TvxUiDispatcher.h"
#include "model/TvxDatasource.h"
#include "model/engine/IvxDesignerHost.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace vx::test {

// Loads metadata on a worker thread and checks what arrives on the UI thread and in which order.
// The fake catalogue can hold a load at a gate, and another setting makes opening a connection
// fail. The worker waits for its reports to run, which happens when a test drains the dispatcher
// or when the engine itself waits for the worker. Tests steer the two threads by choosing when to
// drain and when to open the gate, and read the order of events from one shared log.
class TFakeConnection : public TFakeConnectionBase {
  Q_OBJECT
public:
  // Q_INVOKABLE enters the constructor in the meta-object, so Qt can create another instance
  // knowing only the run-time class. The provider below does the same.
  Q_INVOKABLE explicit TFakeConnection(QObject* owner = nullptr) : TFakeConnectionBase(owner) {}
};

class TFakeMetadataProvider : public TFakeMetadataProviderBase {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TFakeMetadataProvider(QObject* owner = nullptr) : TFakeMetadataProviderBase(owner) {}
};

namespace {

// Ends the program when a test hangs: a deadlock must fail, not stall the suite.
class THangGuard {
public:
  explicit THangGuard(std::chrono::seconds limit)
      : FThread([this, limit] {
          std::unique_lock lock(FLock);
          // The predicate covers both a spurious wake-up and a test that finished before this wait
          // began.
          if (!FChanged.wait_for(lock, limit, [this] { return FDone; })) {
            std::fprintf(stderr, "hang: the test did not end within %lld s\n", (long long)limit.count());
            // _Exit runs no destructors, which could themselves wait for the thread that hangs.
            std::_Exit(3);
          }
        })
  {
  }
  ~THangGuard()
  {
    {
      // Setting the flag under the lock keeps the change from slipping between the guard's check
      // and its wait, where the notification would be lost.
      std::lock_guard lock(FLock);
      FDone = true;
    }
    FChanged.notify_all();
    FThread.join();
  }

private:
  std::mutex FLock;
  std::condition_variable FChanged;
  bool FDone = false;
  // Must stay last: members are built in declaration order, and the thread uses the other three as
  // soon as it starts.
  std::thread FThread;
};

class MetadataLoadingThreads : public QueryModelTest {
public:
  MetadataLoadingThreads()
  {
    TFakeCatalogue::Get().Reset();
    Metadata.SetConnection(&Connection);
    Engine.SetMetadataProvider(&Metadata);
    Engine.SetUiDispatcher(&Dispatcher);
    Engine.SetDesignerHost(&Host);
    Engine.OnMetadataLoaded = [this](QObject*) { Log << "loaded"; };
    Engine.OnAsyncError = [this](QObject*, std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const Exception& e) {
        Log << "error: " + e.Message();
      }
    };
  }
  ~MetadataLoadingThreads() override
  {
    // Cancelling comes first, while host and dispatcher are still in place, because waiting for
    // the worker can run its remaining reports. After that the engine lets go of the members that
    // end before it does.
    Engine.CancelAsyncMetadataLoading();
    Engine.SetDesignerHost(nullptr);
    Engine.SetUiDispatcher(nullptr);
    Engine.Clear();
    Engine.SetMetadataProvider(nullptr);
    TFakeCatalogue::Get().Reset();
  }

  // Runs the posted calls until the background load has delivered its outcome.
  void DrainUntilDelivered()
  {
    // Waiting without draining would never end, since the worker blocks until its report has run
    // here. The drain after the loop runs whatever was posted just before loading ended.
    while (Engine.IsAsyncMetadataLoading()) {
      Dispatcher.Drain();
      std::this_thread::yield();
    }
    Dispatcher.Drain();
  }
  // Runs the posted calls (the worker's started report) until count loads reached the catalogue.
  void DrainUntilLoads(int count)
  {
    // A closed gate does not keep a load from being counted, so this returns with the worker held
    // inside the catalogue.
    while (TFakeCatalogue::Get().Loads() < count) {
      Dispatcher.Drain();
      std::this_thread::yield();
    }
  }
  QStringList Names() const
  {
    QStringList names;
    for (int i = 0; i < Engine.MetadataContainer()->Count(); ++i)
      names << Engine.MetadataContainer()->Items(i)->NameStr();
    return names;
  }

  // Declared first, so it is destroyed last and also watches over the cancel in the destructor.
  THangGuard Guard{std::chrono::seconds(60)};
  TvxManualUiDispatcher Dispatcher;
  QStringList Log;
  TRecordingHost Host{Log};
  TFakeConnection Connection;
  TFakeMetadataProvider Metadata;
};

TEST_F(MetadataLoadingThreads, LoadsOnAWorkerAndMergesOnTheUiThread)
{
  TFakeCatalogue::Get().SetTables({"t:a,b", "u:c"});
  Engine.SetSql("select * from t");
  Engine.LoadMetadataAsync();
  // This holds however far the worker has got, because the merge itself needs the dispatcher.
  EXPECT_EQ(Engine.MetadataContainer()->Count(), 0) << "nothing is merged before the dispatcher runs";
  DrainUntilDelivered();
  EXPECT_EQ(Names(), QStringList({"t", "u"}));
  EXPECT_EQ(Log.join(","), "started,stopped,loaded");
  ASSERT_EQ(TFakeCatalogue::Get().LoadThreads().size(), 1u);
  EXPECT_NE(TFakeCatalogue::Get().LoadThreads()[0], std::this_thread::get_id());
  // The datasource was bound again: it shows the loaded fields.
  TvxDatasource* t = Dader->FirstSelect()->GetDatasources().at(0);
  ASSERT_TRUE(t->GetFields());
  EXPECT_EQ(t->GetFields()->Count(), 2);
}

TEST_F(MetadataLoadingThreads, ASecondLoadCancelsAndJoinsTheFirstBeforeItStarts)
{
  TFakeCatalogue& catalogue = TFakeCatalogue::Get();
  catalogue.SetTables({"t"});
  catalogue.SetGateOpen(false);
  Engine.LoadMetadataAsync();
  DrainUntilLoads(1);
  // The worker waits at the gate.
  Engine.LoadMetadataAsync();
  // The first worker's reports ran while it was waited for, before the second began.
  EXPECT_EQ(Log.join(","), "started,stopped");
  catalogue.SetGateOpen(true);
  DrainUntilDelivered();
  EXPECT_EQ(catalogue.Loads(), 2);
  EXPECT_EQ(Names(), QStringList({"t"})) << "the cancelled load merged nothing";
  // The cancelled load contributes started and stopped but no loaded, which the second load alone
  // adds.
  EXPECT_EQ(Log.join(","), "started,stopped,started,stopped,loaded");
}

TEST_F(MetadataLoadingThreads, CancellingWhileTheWorkerWaitsForTheUiThreadDoesNotDeadlock)
{
  TFakeCatalogue::Get().SetTables({"t"});
  Engine.MetadataContainer()->AddTable("kept");
  // The dispatcher is never drained: the worker blocks in its first report.
  Engine.LoadMetadataAsync();
  // The worker waits for its report and this call waits for the worker, so the cancel has to run
  // the waiting report itself.
  Engine.CancelAsyncMetadataLoading();
  EXPECT_FALSE(Engine.IsAsyncMetadataLoading());
  Dispatcher.Drain();
  EXPECT_EQ(Names(), QStringList({"kept"}));
  EXPECT_EQ(Log.join(","), "started,stopped") << "no merge, no error after a cancel";
}

TEST_F(MetadataLoadingThreads, AFailureLeavesTheContainerAndIsRaisedOnceAfterTheDispatcherRan)
{
  TFakeCatalogue::Get().SetTables({"t"});
  // The application's connection is up; the worker's copy cannot connect.
  Connection.Open();
  // Set after the application's connection was opened, so the failure meets only connections
  // opened from here on.
  TFakeCatalogue::Get().SetFailOpen("server has gone away");
  Engine.MetadataContainer()->AddTable("kept");
  Engine.LoadMetadataAsync();
  // The error is posted separately from the end of the load, so the loop also goes on while calls
  // are pending.
  while (Engine.IsAsyncMetadataLoading() || Dispatcher.PendingCount() > 0) {
    EXPECT_FALSE(Log.contains("error: server has gone away")) << "not before the dispatcher ran";
    Dispatcher.Drain();
    std::this_thread::yield();
  }
  EXPECT_EQ(Log.join(","), "started,stopped,error: server has gone away");
  EXPECT_EQ(Names(), QStringList({"kept"}));
  // One more drain shows that the error was not queued a second time.
  Dispatcher.Drain();
  EXPECT_EQ(Log.count("error: server has gone away"), 1);

  // The next load, with the server back, succeeds.
  TFakeCatalogue::Get().SetFailOpen({});
  Log.clear();
  Engine.LoadMetadataAsync();
  DrainUntilDelivered();
  // A plain load adds to the container, so kept stays beside t; a refresh would have emptied it
  // first.
  EXPECT_EQ(Names(), QStringList({"kept", "t"}));
  EXPECT_EQ(Log.join(","), "started,stopped,loaded");
}

TEST_F(MetadataLoadingThreads, RefreshEmptiesAtOnceAndFillsOnCompletion)
{
  TFakeCatalogue& catalogue = TFakeCatalogue::Get();
  catalogue.SetTables({"fresh"});
  catalogue.SetGateOpen(false);
  Engine.MetadataContainer()->AddTable("stale");
  Engine.RefreshMetadataAsync();
  // The gate is still closed, so the container was emptied by the call itself and not by the
  // outcome.
  EXPECT_EQ(Engine.MetadataContainer()->Count(), 0);
  DrainUntilLoads(1);
  catalogue.SetGateOpen(true);
  DrainUntilDelivered();
  EXPECT_EQ(Names(), QStringList({"fresh"}));
  EXPECT_EQ(Log.count("loaded"), 1);
}

TEST_F(MetadataLoadingThreads, AReportThatCancelsItsOwnLoadIsRefusedInsteadOfDeadlocking)
{
  TFakeCatalogue::Get().SetTables({"t"});
  struct TCancellingHost : TRecordingHost {
    using TRecordingHost::TRecordingHost;
    DaderEngine* Engine = nullptr;
    bool Refused = false;
    void NotifyAsyncLoadingStarted() override
    {
      try {
        // Runs on the UI thread inside the report the worker is waiting for. Waiting for the
        // worker here could never end, so the engine throws instead.
        Engine->CancelAsyncMetadataLoading();
      } catch (const EInvalidOperation&) {
        Refused = true;
      }
    }
  } host(Log);
  host.Engine = &Engine;
  Engine.SetDesignerHost(&host);
  Engine.LoadMetadataAsync();
  DrainUntilDelivered();
  // The cancelling host is local to this test, so the fixture's host must be back before it goes.
  Engine.SetDesignerHost(&Host);
  EXPECT_TRUE(host.Refused);
  // The refused cancel left the load running, and it merged as usual.
  EXPECT_EQ(Names(), QStringList({"t"}));
}

TEST_F(MetadataLoadingThreads, FreeingTheEngineStopsTheLoad)
{
  // The gate is never opened again in this test, so freeing the engine has to get the worker out
  // of its wait.
  TFakeCatalogue::Get().SetGateOpen(false);
  auto engine = std::make_unique<DaderEngine>();
  engine->SetSyntaxProvider(&Provider);
  engine->SetMetadataProvider(&Metadata);
  engine->SetUiDispatcher(&Dispatcher);
  engine->LoadMetadataAsync();
  DrainUntilLoads(1);
  // The worker is still in its load here; it works on a copy, so the engine can give up the
  // provider first.
  engine->SetMetadataProvider(nullptr);
  engine.reset();
  // What the worker posted is dropped with the engine.
  Dispatcher.Drain();
}

TEST_F(MetadataLoadingThreads, MissingProvidersAndConnectionRaiseBeforeAnythingChanges)
{
  Engine.MetadataContainer()->AddTable("kept");
  Metadata.SetConnection(nullptr);
  // A refresh that emptied the container before checking the connection would lose kept, which the
  // comparison below would show.
  EXPECT_THROW(Engine.RefreshMetadataAsync(), Exception);
  EXPECT_THROW(Engine.LoadMetadataAsync(), Exception);
  // Now the provider itself is missing, where the calls above had one without a connection.
  Engine.SetMetadataProvider(nullptr);
  EXPECT_THROW(Engine.LoadMetadataAsync(), Exception);
  EXPECT_EQ(Names(), QStringList({"kept"}));
  EXPECT_FALSE(Engine.IsAsyncMetadataLoading());
}

} // namespace
} // namespace vx::test

#include "MetadataLoadingThreadsTest.moc"
