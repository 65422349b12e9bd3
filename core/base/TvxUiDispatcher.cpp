/*
 * Hands calls to one thread in two ways: through Qt's event loop, or through a locked queue that
 * its owner empties with Drain. Both execute a call through Run, which gives an error to the
 * handler if one is set and otherwise returns it, so that each dispatcher decides what to do with
 * it.
 */
#include "core/base/TvxUiDispatcher.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QtDebug>

namespace vx {

std::exception_ptr IvxUiDispatcher::Run(const TvxCall& call) const
{
  try {
    call();
  } catch (...) {
    if (!FErrorHandler)
      return std::current_exception();
    try {
      FErrorHandler(std::current_exception());
    } catch (...) {
      // The handler is the last stop; nothing may reach the event loop.
    }
  }
  return nullptr;
}

// ---- TvxQtUiDispatcher ----------------------------------------------------------------

TvxQtUiDispatcher::TvxQtUiDispatcher() : FContext(std::make_unique<QObject>())
{
}

TvxQtUiDispatcher::~TvxQtUiDispatcher() = default;

void TvxQtUiDispatcher::Post(TvxCall call)
{
  // A queued functor call; Qt drops it when the context object is gone.
  QMetaObject::invokeMethod(
      FContext.get(),
      [this, call = std::move(call)] {
        // An exception_ptr cannot be inspected directly; it has to be rethrown to get at the
        // message.
        if (std::exception_ptr error = Run(call)) {
          try {
            std::rethrow_exception(error);
          } catch (const std::exception& e) {
            qWarning("Vorlex: a call on the UI thread failed: %s", e.what());
          } catch (...) {
            qWarning("Vorlex: a call on the UI thread failed");
          }
        }
      },
      Qt::QueuedConnection);
}

bool TvxQtUiDispatcher::IsUiThread() const
{
  // The context object belongs to the thread that created it, and its queued calls run there.
  return QThread::currentThread() == FContext->thread();
}

// ---- TvxManualUiDispatcher ------------------------------------------------------------

TvxManualUiDispatcher::TvxManualUiDispatcher() : FThread(std::this_thread::get_id())
{
}

void TvxManualUiDispatcher::Post(TvxCall call)
{
  std::lock_guard lock(FLock);
  FCalls.push_back(std::move(call));
}

bool TvxManualUiDispatcher::IsUiThread() const
{
  return std::this_thread::get_id() == FThread;
}

int TvxManualUiDispatcher::Drain()
{
  int ran = 0;
  std::exception_ptr first;
  for (;;) {
    TvxCall call;
    {
      // The lock covers only taking the call from the queue. Were it held during Run, a call that
      // posts another would lock the same non-recursive mutex twice.
      std::lock_guard lock(FLock);
      if (FCalls.empty())
        break;
      call = std::move(FCalls.front());
      FCalls.pop_front();
    }
    ++ran;
    // Later errors are dropped when one is already kept, and the loop goes on so that one failure
    // does not hold back the remaining calls.
    if (std::exception_ptr error = Run(call); error && !first)
      first = error;
  }
  if (first)
    std::rethrow_exception(first);
  return ran;
}

int TvxManualUiDispatcher::PendingCount() const
{
  std::lock_guard lock(FLock);
  return int(FCalls.size());
}

} // namespace vx
