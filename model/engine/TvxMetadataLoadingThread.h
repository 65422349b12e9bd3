#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vx {

class DaderEngine;
class IvxUiDispatcher;
class TCustomConnection;
class TSQLQualifiedName;
class TvxBaseMetadataProvider;
class TvxBaseSQLContext;
class TvxBaseSyntaxProvider;
class TvxMetadataContainer;
class TvxMetadataFilter;

// One background load of the engine's metadata. Everything is prepared on the
// user-interface thread: copies of both providers, a connection copy, a private SQL
// context and container, and copies of the filter and the database name, so the
// worker touches nothing the engine or the application may change. The worker
// only opens the connection copy and fills the private container; its reports
// (started, stopped, complete or failed) run on the user-interface thread while the
// worker waits for them: posted through the engine's UI dispatcher, or run directly
// by the user-interface thread while it waits for the worker in Cancel. The outcome
// (merge or failure) is posted once the worker has ended and is handled by the
// engine; it is dropped when the thread object is freed first.
//
// A cancelled load reports started and stopped but neither merges nor fails.
class TvxMetadataLoadingThread {
public:
  // Clones the engine's providers; raises when a clone or the connection copy
  // cannot be made. database may be null (the default database).
  TvxMetadataLoadingThread(DaderEngine* engine, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database);
  // Cancels and waits; frees the private objects and the connection copy.
  ~TvxMetadataLoadingThread();
  TvxMetadataLoadingThread(const TvxMetadataLoadingThread&) = delete;
  TvxMetadataLoadingThread& operator=(const TvxMetadataLoadingThread&) = delete;

  void Start();
  // Asks the loading loops to stop, then waits for the worker, running its reports
  // meanwhile. On the user-interface thread; nothing after the worker ended. Raises
  // when called from one of the worker's own reports, which the worker waits for.
  void Cancel();
  // Waits for the worker without cancelling it, running its reports meanwhile.
  void WaitFor();
  bool Aborted() const { return FAborted.load(); }
  bool Finished() const;
  // The failure that ended the load; null after a success.
  std::exception_ptr Failure() const { return FFailure; }
  TvxMetadataContainer* Container() const { return FContainer.get(); }
  TvxBaseSQLContext* Context() const { return FContext.get(); }
  // Adds the loaded defaults and a copy of every loaded object to target, in one
  // batch; objects of the same name already there are not looked for.
  void MergeInto(TvxMetadataContainer& target, TvxBaseSQLContext* targetContext) const;

private:
  // Calls from the worker to the user-interface thread, at most one at a time.
  struct TSyncState {
    std::mutex Lock;
    std::condition_variable Changed;
    std::function<void()> Pending;
    bool Done = false;
    bool Finished = false;
    // A report runs now (on the user-interface thread).
    bool Running = false;
    // Runs the pending call, if any, on the calling (user-interface) thread.
    void RunPending();
  };

  void Execute();
  // Runs report on the user-interface thread and returns when it ran.
  void Synchronize(void (TvxMetadataLoadingThread::*report)());
  void LoadingStarted();
  void LoadingStopped();

  DaderEngine* FEngine;
  IvxUiDispatcher* FDispatcher;
  std::unique_ptr<TvxMetadataFilter> FFilter;
  std::unique_ptr<TvxBaseSyntaxProvider> FSyntaxProvider;
  std::unique_ptr<TvxBaseMetadataProvider> FMetadataProvider;
  std::unique_ptr<TCustomConnection> FConnection;
  std::unique_ptr<TvxBaseSQLContext> FContext;
  std::unique_ptr<TvxMetadataContainer> FContainer;
  std::unique_ptr<TSQLQualifiedName> FDatabase;
  std::exception_ptr FFailure;
  std::atomic<bool> FAborted{false};
  std::shared_ptr<TSyncState> FSync = std::make_shared<TSyncState>();
  // Held by nothing else: a posted outcome finds it gone once the object is freed.
  std::shared_ptr<int> FAliveToken = std::make_shared<int>(0);
  std::thread FThread;
};

} // namespace vx
