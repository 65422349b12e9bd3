/*
 * Repeats a cancel request on a background thread until the statement ends: Request sends once in
 * the caller's thread and starts that thread, which goes on until End clears FRunning under FLock
 * and joins it.
 */
#include "metadata/db/TCancelResender.h"

namespace vx {

TCancelResender::TCancelResender(std::function<bool(int)> send, std::chrono::milliseconds interval)
    : FSend(std::move(send)), FInterval(interval)
{
}

TCancelResender::~TCancelResender()
{
  End();
}

void TCancelResender::Begin()
{
  std::lock_guard lock(FLock);
  FRunning = true;
}

void TCancelResender::End()
{
  std::thread resender;
  {
    std::lock_guard lock(FLock);
    FRunning = false;
    // Moved out under the lock so that the join below runs without it: Resend needs FLock to wake
    // up and see FRunning cleared.
    resender = std::move(FThread);
  }
  FEnded.notify_all();
  if (resender.joinable())
    resender.join();
}

bool TCancelResender::Request()
{
  bool accepted = FSend(0);
  std::lock_guard lock(FLock);
  if (FRunning) {
    if (!FThread.joinable())
      FThread = std::thread([this] { Resend(); });
    accepted = true;
  }
  return accepted;
}

void TCancelResender::Resend()
{
  std::unique_lock lock(FLock);
  for (int resend = 1; !FEnded.wait_for(lock, FInterval, [this] { return !FRunning; }); ++resend) {
    lock.unlock();
    FSend(resend);
    lock.lock();
  }
}

} // namespace vx
