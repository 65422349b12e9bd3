#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vx {

// Holds a cancel request for the statement that runs: a client library forgets a request
// that reaches the server before the statement starts, so the request goes again at an
// interval, on a thread of its own, until the statement ends. One per connection.
class TCancelResender {
public:
  // send makes one request through the client library, from any thread; true when it
  // was taken. Its argument counts the resends for the running statement (0: a request
  // itself), so that a library whose requests can be held up may stop the statement another
  // way when they keep failing.
  TCancelResender(std::function<bool(int)> send, std::chrono::milliseconds interval);
  ~TCancelResender();
  TCancelResender(const TCancelResender&) = delete;
  TCancelResender& operator=(const TCancelResender&) = delete;

  // Around every statement, in the thread that runs it. End waits for a request being
  // sent, so it comes only once nothing can reach the connection's handle any more.
  void Begin();
  void End();
  // From any thread: one request now and, while a statement runs, again until it ends.
  // True when the request holds for the statement (a first request the server refused for
  // want of a running statement counts, since it goes again).
  bool Request();

private:
  void Resend();

  const std::function<bool(int)> FSend;
  const std::chrono::milliseconds FInterval;
  std::mutex FLock;
  std::condition_variable FEnded;
  bool FRunning = false;
  std::thread FThread;
};

} // namespace vx
