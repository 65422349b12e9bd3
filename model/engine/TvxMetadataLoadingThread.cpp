/*
 * Loads metadata on a worker thread into private copies and hands the outcome to the engine
 * afterwards. The constructor makes the copies, Start launches Execute, and Execute's last act is
 * to post the call that tells the engine. The threads meet in the shared TSyncState: its lock
 * guards the flags and the pending report, and its condition variable wakes whichever side is
 * waiting. The worker writes the failure and the container without that lock, so they are to be
 * read only after Finished returns true or the thread has been joined.
 */
#include "model/engine/TvxMetadataLoadingThread.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/utils/VxComponentClone.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TCustomConnection.h"
#include "model/engine/DaderEngine.h"
#include "model/engine/IvxDesignerHost.h"

namespace vx {

namespace {

template <class T> std::unique_ptr<T> CloneProvider(const T* provider)
{
  // Owns the clone until its type is proven, so the throw below frees it; afterwards ownership
  // passes to the returned pointer.
  std::unique_ptr<QObject> copy(CloneComponent(provider));
  auto* typed = qobject_cast<T*>(copy.get());
  if (!typed)
    throw EConvertError(QStringLiteral("%1 cannot be copied").arg(provider->metaObject()->className()));
  copy.release();
  return std::unique_ptr<T>(typed);
}

} // namespace

// Reached both from the posted task and from WaitFor. Whichever comes first moves the call out
// under the lock, and the other finds Pending empty and returns.
void TvxMetadataLoadingThread::TSyncState::RunPending()
{
  std::function<void()> call;
  {
    std::lock_guard lock(Lock);
    if (!Pending)
      return;
    call = std::move(Pending);
    // A moved-from std::function has an unspecified value, and the waits test this one for
    // emptiness.
    Pending = nullptr;
    Running = true;
  }
  // The reports route their own failures; nothing may stop the worker's wait.
  try {
    // Runs without the lock, because a report may call Finished or Cancel, which take the same
    // non-recursive mutex.
    call();
  } catch (...) {
  }
  {
    std::lock_guard lock(Lock);
    Running = false;
    Done = true;
  }
  Changed.notify_all();
}

TvxMetadataLoadingThread::TvxMetadataLoadingThread(DaderEngine* engine, const TvxMetadataFilter* filter,
                                                   const TSQLQualifiedName* database)
    : FEngine(engine), FDispatcher(engine->UiDispatcher())
{
  if (!FDispatcher)
    throw EInvalidOperation(QStringLiteral("Background metadata loading needs a UI dispatcher"));
  FSyntaxProvider = CloneProvider(engine->SyntaxProvider());
  TvxBaseMetadataProvider* provider = engine->MetadataProvider();
  FMetadataProvider = CloneProvider(provider);
  FConnection = provider->CreateConnectionCopy();
  FMetadataProvider->SetConnection(FConnection.get());
  FContext = std::make_unique<TvxBaseSQLContext>();
  FContext->SetSyntaxProvider(FSyntaxProvider.get());
  FContext->SetMetadataProvider(FMetadataProvider.get());
  FContainer = std::make_unique<TvxMetadataContainer>(FContext.get());
  FContext->SetMetadataContainer(FContainer.get());
  // Copies: the application may change or free its own while the worker reads them.
  FFilter = std::make_unique<TvxMetadataFilter>();
  if (filter)
    FFilter->Assign(filter);
  if (database)
    FDatabase = database->Clone(FContext.get());
}

TvxMetadataLoadingThread::~TvxMetadataLoadingThread()
{
  // Comes first because the worker uses the objects released below; it returns at once if the
  // thread was never started or is already joined.
  Cancel();
  FContext->BeginUpdate();
  // The context lets go of the container and the providers before each of them is freed.
  FContext->SetMetadataContainer(nullptr);
  FContainer.reset();
  FContext->SetMetadataProvider(nullptr);
  FContext->SetSyntaxProvider(nullptr);
  FContext->EndUpdate();
  FContext.reset();
  FSyntaxProvider.reset();
  // The engine's present provider takes the connection copy back; without one, the reset below
  // frees it.
  if (TvxBaseMetadataProvider* provider = FEngine->MetadataProvider())
    provider->FreeConnection(std::move(FConnection));
  FConnection.reset();
  FMetadataProvider.reset();
}

void TvxMetadataLoadingThread::Start()
{
  FThread = std::thread([this] { Execute(); });
}

// Turns true once the stopped report has run, which can be before the engine has handled the
// posted outcome.
bool TvxMetadataLoadingThread::Finished() const
{
  std::lock_guard lock(FSync->Lock);
  return FSync->Finished;
}

void TvxMetadataLoadingThread::Cancel()
{
  if (!FThread.joinable())
    return;
  {
    std::lock_guard lock(FSync->Lock);
    if (FSync->Running)
      throw EInvalidOperation(QStringLiteral("A metadata load cannot be stopped from its own report"));
  }
  // Execute tests the flag before opening the connection and again before loading; the container
  // is told separately, for a load already under way.
  FAborted.store(true);
  FContainer->AbortMetadataLoading();
  WaitFor();
}

void TvxMetadataLoadingThread::WaitFor()
{
  if (!FThread.joinable())
    return;
  TSyncState& sync = *FSync;
  for (;;) {
    std::unique_lock lock(sync.Lock);
    // Finished is set only after the last Synchronize has returned, so waking without a Pending
    // call means no report is left to run.
    sync.Changed.wait(lock, [&] { return sync.Pending || sync.Finished; });
    if (!sync.Pending)
      break;
    // The worker waits for this thread: run its report here instead of deadlocking.
    lock.unlock();
    sync.RunPending();
  }
  FThread.join();
}

void TvxMetadataLoadingThread::Execute()
{
  Synchronize(&TvxMetadataLoadingThread::LoadingStarted);
  try {
    // A load cancelled before this point never opens its connection.
    if (!FAborted.load()) {
      FMetadataProvider->OpenConnection(FConnection.get());
      // Closed here: a backend connection belongs to the thread that opened it.
      ScopeExit close([&] {
        // The guard may run while a failed load unwinds, and an exception leaving it then would
        // end the program.
        try {
          FMetadataProvider->CloseConnection(FConnection.get());
        } catch (...) {
        }
      });
      if (!FAborted.load())
        FContainer->LoadMetadataByFilter(FConnection.get(), FFilter.get(), FDatabase.get());
    }
  } catch (...) {
    // Kept for the engine, since an exception that leaves a thread's function terminates the
    // process.
    FFailure = std::current_exception();
  }
  // Stands outside the try block, so the stopped report follows success, failure and abort alike.
  Synchronize(&TvxMetadataLoadingThread::LoadingStopped);
  {
    std::lock_guard lock(FSync->Lock);
    FSync->Finished = true;
  }
  FSync->Changed.notify_all();
  // The merge or the failure runs after the worker has ended, so whatever the
  // application does in its handlers (even start another load) never waits for it.
  FDispatcher->Post([this, alive = std::weak_ptr<int>(FAliveToken)] {
    if (alive.lock())
      FEngine->AsyncMetadataLoadingFinished(this);
  });
}

void TvxMetadataLoadingThread::Synchronize(void (TvxMetadataLoadingThread::*report)())
{
  TSyncState& sync = *FSync;
  {
    std::lock_guard lock(sync.Lock);
    // One slot is enough, because the worker blocks below until this report is done.
    sync.Pending = [this, report] { (this->*report)(); };
    sync.Done = false;
  }
  sync.Changed.notify_all();
  // The task holds the shared state instead of this object. If WaitFor has already run the report,
  // the task may arrive after the object is freed, and it then finds nothing pending.
  FDispatcher->Post([state = FSync] { state->RunPending(); });
  std::unique_lock lock(sync.Lock);
  sync.Changed.wait(lock, [&] { return sync.Done; });
}

void TvxMetadataLoadingThread::LoadingStarted()
{
  FEngine->NotifyAsyncLoading(true);
}

void TvxMetadataLoadingThread::LoadingStopped()
{
  FEngine->NotifyAsyncLoading(false);
}

void TvxMetadataLoadingThread::MergeInto(TvxMetadataContainer& target, TvxBaseSQLContext* targetContext) const
{
  InBatchUpdate(target, [&] {
    target.SetCapacity(target.Count() + FContainer->Count());
    if (TSQLQualifiedName* database = FContainer->DefaultDatabaseName(); database && database->GetCount() > 0)
      target.SetDefaultDatabaseName(database);
    TSQLIdentifiersCollection* own = target.DefaultSchemaNames();
    TSQLIdentifiersCollection* loaded = FContainer->DefaultSchemaNames();
    for (int i = 0; loaded && i < loaded->GetCount(); ++i) {
      TastTokenIdentifier* schema = loaded->GetItems(i);
      // Only schemas that target lacks are added, so loading twice does not repeat them; each goes
      // over as SQL text, not as a shared identifier.
      if (!own->ContainsSameId(schema))
        own->AddIdentifier(schema->SimpleSQL(FContext->SQLVavezarExpressionForServer()));
    }
    for (int i = 0; i < FContainer->Count(); ++i) {
      std::unique_ptr<TvxMetadataBase> copy = FContainer->Items(i)->Clone(&target, targetContext);
      // The cast is unchecked and relies on a container's item cloning to a TvxMetadataObject.
      target.Add(std::unique_ptr<TvxMetadataObject>(static_cast<TvxMetadataObject*>(copy.release())));
    }
  });
}

} // namespace vx
