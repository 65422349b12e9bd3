#pragma once

#include "core/base/TPersistent.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vx {

class IvxUiDispatcher;
class TvxTask;

enum TvxTaskState : std::uint8_t {
  vxtCreated,
  vxtRunning,
  vxtCompleted,
  vxtCanceling,
  vxtCanceled,
  vxtFaulted
};

using TvxTaskNotifyEvent = std::function<void(TvxTask* sender)>;

// Where tasks report unless they are given a dispatcher of their own; null (the default)
// makes tasks report on their worker thread, for hosts without an event loop.
void SetTaskUiDispatcher(IvxUiDispatcher* dispatcher);
IvxUiDispatcher* TaskUiDispatcher();

// One piece of work on a worker thread of its own, reporting its end on the UI thread.
//
// Tasks live in a std::shared_ptr (Run needs one): the worker keeps the task alive until
// it has reported, so a caller may drop its reference at any time; the last owner frees
// the task, on the worker itself or on the UI thread after the reports.
//
// The worker runs OnInitThread and RunInternal, sets the completion signal (releasing
// Wait), then posts OnCompleted, OnCanceled or OnFaulted followed by OnStopped to the UI
// thread and waits until they ran (or were dropped with the dispatcher), and last runs
// OnCleanupThread. The reports read the events when they run, so a caller on the UI
// thread may still assign them right after Run.
class TvxTask : public TObject, public std::enable_shared_from_this<TvxTask> {
public:
  explicit TvxTask(TObject* tag = nullptr);
  ~TvxTask() override;

  TvxTaskState GetState() const { return FState.load(); }
  virtual bool GetCanCancel() const { return false; }
  // The failure of a faulted run; null otherwise.
  std::exception_ptr GetException() const;
  TObject* GetTag() const { return FTag; }

  // The dispatcher of the reports; TaskUiDispatcher() unless set before Run.
  IvxUiDispatcher* UiDispatcher() const { return FUiDispatcher; }
  void SetUiDispatcher(IvxUiDispatcher* dispatcher) { FUiDispatcher = dispatcher; }

  // On the calling thread: OnStarting and the preparation, whose failures propagate with
  // the task left created; then the worker starts. A task runs once.
  void Run();
  // From any thread; true when the work was stopped.
  bool Cancel();
  // Cancels on a thread of its own; the outcome is not reported.
  void CancelAsync();
  // Whether the completion signal came within timeoutMs (WaitForever: no limit).
  bool Wait(std::uint32_t timeoutMs);
  static constexpr std::uint32_t WaitForever = 0xFFFFFFFFu;

  TvxTaskNotifyEvent OnStarting;
  TvxTaskNotifyEvent OnCompleted;
  TvxTaskNotifyEvent OnFaulted;
  TvxTaskNotifyEvent OnCanceled;
  TvxTaskNotifyEvent OnStopped;
  // On the worker thread; set them before Run.
  TvxTaskNotifyEvent OnInitThread;
  TvxTaskNotifyEvent OnCleanupThread;

protected:
  // Cancels the running work, concurrently with it; true when the work will stop.
  virtual bool CancelInternal() { return false; }
  // On the calling thread of Run.
  virtual void PrepareInternal() {}
  // On the worker.
  virtual void RunInternal() {}
  virtual void DoStarting();
  virtual void DoCompleted();
  virtual void DoFaulted();
  virtual void DoCancelled();
  virtual void DoStopped();

private:
  void Execute(const std::shared_ptr<TvxTask>& self);
  // Ends the run: waits out a cancel in progress, then settles the final state and sets
  // the completion signal.
  void Finish(std::exception_ptr error);
  void Report();
  void ReportAndWait(const std::shared_ptr<TvxTask>& self);

  TObject* FTag;
  IvxUiDispatcher* FUiDispatcher;
  std::thread FThread;
  // Guards the state's transitions, the signal and the failure.
  mutable std::mutex FLock;
  std::condition_variable FChanged;
  bool FSignaled = false;
  std::atomic<TvxTaskState> FState{vxtCreated};
  std::exception_ptr FException;
};

} // namespace vx
