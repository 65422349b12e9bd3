#include "metadata/tasks/TvxTask.h"

#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxException.h"

#include <QtDebug>

#include <chrono>

namespace vx {

namespace {

std::atomic<IvxUiDispatcher*> gTaskUiDispatcher{nullptr};

void Warn(const char* where, std::exception_ptr error)
{
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    qWarning("Vorlex: %s failed: %s", where, e.what());
  } catch (...) {
    qWarning("Vorlex: %s failed", where);
  }
}

// Released when the queued reports ran, or when the dispatcher dropped them unrun.
class TvxReportLatch {
public:
  void Release()
  {
    {
      std::lock_guard lock(FLock);
      FReleased = true;
    }
    FChanged.notify_all();
  }
  void WaitReleased()
  {
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [this] { return FReleased; });
  }

private:
  std::mutex FLock;
  std::condition_variable FChanged;
  bool FReleased = false;
};

// Held only by the queued call: its end, run or dropped, releases the latch.
struct TvxReportTicket {
  std::shared_ptr<TvxReportLatch> Latch;
  ~TvxReportTicket() { Latch->Release(); }
};

} // namespace

void SetTaskUiDispatcher(IvxUiDispatcher* dispatcher)
{
  gTaskUiDispatcher.store(dispatcher);
}

IvxUiDispatcher* TaskUiDispatcher()
{
  return gTaskUiDispatcher.load();
}

TvxTask::TvxTask(TObject* tag) : FTag(tag), FUiDispatcher(TaskUiDispatcher())
{
}

TvxTask::~TvxTask()
{
  if (!FThread.joinable())
    return; // never started: no worker will set the signal
  if (std::this_thread::get_id() == FThread.get_id()) {
    // The worker dropped the last reference: it is past its last use of the task.
    FThread.detach();
    return;
  }
  // Only a worker that has given up its reference gets here, so it is ending and
  // needs nothing from this thread.
  FThread.join();
}

std::exception_ptr TvxTask::GetException() const
{
  std::lock_guard lock(FLock);
  return FException;
}

void TvxTask::Run()
{
  if (FState.load() != vxtCreated)
    throw EInvalidOperation(QStringLiteral("The task has already been run"));
  std::shared_ptr<TvxTask> self = weak_from_this().lock();
  if (!self)
    throw EInvalidOperation(QStringLiteral("A task must be owned by a shared pointer to run"));
  DoStarting();
  PrepareInternal();
  // The lock makes the handle's store visible to the worker before it starts its work.
  std::lock_guard lock(FLock);
  FState.store(vxtRunning);
  FThread = std::thread([self = std::move(self)]() mutable {
    self->Execute(self);
    // May free the task, here on its worker (the destructor then detaches).
    self.reset();
  });
}

void TvxTask::Execute(const std::shared_ptr<TvxTask>& self)
{
  {
    std::lock_guard lock(FLock); // Run has stored the thread handle
  }
  std::exception_ptr error;
  try {
    if (OnInitThread)
      OnInitThread(this);
    // A cancel still deciding may fail and leave the task running: the work
    // starts once it has decided, not skipped as if it had succeeded.
    bool runs = false;
    {
      std::unique_lock lock(FLock);
      FChanged.wait(lock, [this] { return FState.load() != vxtCanceling; });
      runs = FState.load() == vxtRunning;
    }
    if (runs)
      RunInternal();
  } catch (...) {
    error = std::current_exception();
  }
  Finish(error);
  ReportAndWait(self);
  try {
    if (OnCleanupThread)
      OnCleanupThread(this);
  } catch (...) {
    Warn("A task's thread cleanup", std::current_exception());
  }
}

void TvxTask::Finish(std::exception_ptr error)
{
  {
    std::unique_lock lock(FLock);
    // A cancel still deciding would leave the run without a final state.
    FChanged.wait(lock, [this] { return FState.load() != vxtCanceling; });
    if (FState.load() == vxtRunning) {
      // After a successful cancel the run's error is the cancel's doing, not a fault.
      if (error) {
        FException = error;
        FState.store(vxtFaulted);
      } else {
        FState.store(vxtCompleted);
      }
    }
    FSignaled = true;
  }
  FChanged.notify_all();
}

void TvxTask::ReportAndWait(const std::shared_ptr<TvxTask>& self)
{
  IvxUiDispatcher* dispatcher = FUiDispatcher;
  if (!dispatcher) {
    try {
      Report();
    } catch (...) {
      Warn("A task's report", std::current_exception());
    }
    return;
  }
  auto latch = std::make_shared<TvxReportLatch>();
  auto ticket = std::make_shared<TvxReportTicket>();
  ticket->Latch = latch;
  dispatcher->Post([self, ticket] { self->Report(); });
  ticket.reset();
  latch->WaitReleased();
}

void TvxTask::Report()
{
  std::exception_ptr first;
  try {
    switch (FState.load()) {
    case vxtCompleted:
      DoCompleted();
      break;
    case vxtCanceled:
      DoCancelled();
      break;
    case vxtFaulted:
      DoFaulted();
      break;
    default:
      break;
    }
  } catch (...) {
    first = std::current_exception();
  }
  DoStopped();
  if (first)
    std::rethrow_exception(first);
}

bool TvxTask::Cancel()
{
  std::unique_lock lock(FLock);
  switch (FState.load()) {
  case vxtCanceled:
    return true;
  case vxtCanceling:
    FChanged.wait(lock, [this] { return FSignaled; });
    return FState.load() == vxtCanceled;
  case vxtRunning:
    break;
  default:
    return false;
  }
  if (!GetCanCancel())
    return false;
  FState.store(vxtCanceling);
  lock.unlock();
  bool result = false;
  try {
    result = CancelInternal();
  } catch (...) {
    lock.lock();
    FState.store(vxtRunning);
    lock.unlock();
    FChanged.notify_all();
    throw;
  }
  lock.lock();
  FState.store(result ? vxtCanceled : vxtRunning);
  lock.unlock();
  FChanged.notify_all();
  return result;
}

void TvxTask::CancelAsync()
{
  std::thread([self = shared_from_this()] {
    try {
      self->Cancel();
    } catch (...) {
      Warn("Cancelling a task", std::current_exception());
    }
  }).detach();
}

bool TvxTask::Wait(std::uint32_t timeoutMs)
{
  std::unique_lock lock(FLock);
  auto signaled = [this] { return FSignaled; };
  if (timeoutMs == WaitForever) {
    FChanged.wait(lock, signaled);
    return true;
  }
  return FChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), signaled);
}

void TvxTask::DoStarting()
{
  if (OnStarting)
    OnStarting(this);
}

void TvxTask::DoCompleted()
{
  if (OnCompleted)
    OnCompleted(this);
}

void TvxTask::DoFaulted()
{
  if (OnFaulted)
    OnFaulted(this);
}

void TvxTask::DoCancelled()
{
  if (OnCanceled)
    OnCanceled(this);
}

void TvxTask::DoStopped()
{
  if (OnStopped)
    OnStopped(this);
}

} // namespace vx
