#pragma once

#include <QObject>

#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vx {

// Runs calls on the user-interface thread after the current call has returned: the
// deferred work of the main component (freeing given-up controls, undoing a refused
// change) and the reports of worker threads (background tasks, metadata loading).
//
// Post may be called from any thread; it never blocks and never runs the call before
// returning, not even on the UI thread. Calls run in the order they were posted. An
// exception escaping a call goes to the error handler, never into the event loop.
// There is deliberately no blocking send: a worker that waits for the UI thread while
// the UI thread waits for the worker deadlocks. Workers report through Post and the
// UI thread, when it must wait, keeps its event loop (or Drain) running.
class IvxUiDispatcher {
public:
  using TvxCall = std::function<void()>;
  using TvxErrorHandler = std::function<void(std::exception_ptr)>;

  virtual ~IvxUiDispatcher() = default;

  virtual void Post(TvxCall call) = 0;
  // Whether the calling thread is the one the calls run on.
  virtual bool IsUiThread() const = 0;

  // Receives what a call raised. Set it before calls are posted, on the UI thread.
  void SetErrorHandler(TvxErrorHandler handler) { FErrorHandler = std::move(handler); }

protected:
  // Runs one call; what it raises goes to the handler, or is returned when there is none.
  std::exception_ptr Run(const TvxCall& call) const;

private:
  TvxErrorHandler FErrorHandler;
};

// Queues calls into the event loop of the thread that creates the dispatcher (the
// main thread), through a context object living there. Calls still queued when the
// dispatcher is destroyed are dropped; destroy it on its own thread, after every
// thread that posts to it has stopped. Without an error handler, errors are logged
// with qWarning.
class TvxQtUiDispatcher : public IvxUiDispatcher {
public:
  TvxQtUiDispatcher();
  ~TvxQtUiDispatcher() override;

  void Post(TvxCall call) override;
  bool IsUiThread() const override;

private:
  std::unique_ptr<QObject> FContext;
};

// Keeps posted calls until the test (or a host without an event loop) runs them with
// Drain, on the thread that created it. Without an error handler, Drain rethrows the
// first error after running the rest.
class TvxManualUiDispatcher : public IvxUiDispatcher {
public:
  TvxManualUiDispatcher();

  void Post(TvxCall call) override;
  bool IsUiThread() const override;

  // Runs the queued calls, and those they post, until none is left; returns how many ran.
  int Drain();
  int PendingCount() const;

private:
  mutable std::mutex FLock;
  std::deque<TvxCall> FCalls;
  std::thread::id FThread;
};

} // namespace vx
