#pragma once

// A TCP relay on the loopback address in front of a Firebird server, which can make the
// server read a cancel request in one piece with the statement's own packets, as a busy
// machine or a server slow to run the statement makes it do now and then.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vx::testdb {

class TTcpRelay {
public:
  explicit TTcpRelay(int serverPort) : FServerPort(serverPort)
  {
    FListen = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (FListen < 0 || bind(FListen, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(FListen, 8) != 0 || getsockname(FListen, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      return;
    FPort = ntohs(address.sin_port);
    FAccepter = std::thread([this] { Accept(); });
  }

  ~TTcpRelay()
  {
    FStop = true;
    if (FAccepter.joinable())
      FAccepter.join();
    std::lock_guard lock(FLock);
    for (std::thread& pump : FPumps)
      pump.join();
    if (FListen >= 0)
      close(FListen);
  }

  TTcpRelay(const TTcpRelay&) = delete;
  TTcpRelay& operator=(const TTcpRelay&) = delete;

  // 0 when the relay could not listen.
  int Port() const { return FPort; }

  // While on, what the first connection's client sends, apart from cancel requests, waits for
  // the next cancel request (half a second at most) and goes on with it in one write.
  void HoldStatements(bool on) { FHold = on; }

private:
  static sockaddr_in Loopback(int port)
  {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
  }

  // A cancel request as the client library sends it: op_cancel and its kind, on its own. The
  // wire is encrypted, so it is told by its size: no other packet of the client has eight bytes.
  static bool IsCancel(ssize_t size) { return size == 8; }

  static void WriteAll(int fd, const char* data, std::size_t size)
  {
    while (size > 0) {
      const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
      if (n <= 0)
        return;
      data += n;
      size -= std::size_t(n);
    }
  }

  void Accept()
  {
    bool first = true;
    while (!FStop) {
      pollfd wait{FListen, POLLIN, 0};
      if (poll(&wait, 1, 20) <= 0)
        continue;
      const int client = accept(FListen, nullptr, nullptr);
      if (client < 0)
        continue;
      const int server = socket(AF_INET, SOCK_STREAM, 0);
      const sockaddr_in address = Loopback(FServerPort);
      if (server < 0 || connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(client);
        if (server >= 0)
          close(server);
        continue;
      }
      std::lock_guard lock(FLock);
      FPumps.emplace_back([this, client, server, first] { Pump(client, server, first); });
      first = false;
    }
  }

  void Pump(int client, int server, bool holdable)
  {
    std::vector<char> held;
    std::chrono::steady_clock::time_point heldSince;
    const auto release = [&] {
      WriteAll(server, held.data(), held.size());
      held.clear();
    };
    char buffer[65536];
    bool open = true;
    while (open && !FStop) {
      pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
      const int ready = poll(fds, 2, 10);
      if (!held.empty() &&
          (!FHold || std::chrono::steady_clock::now() - heldSince > std::chrono::milliseconds(500)))
        release();
      if (ready <= 0)
        continue;
      if (fds[0].revents) {
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
          open = false;
        } else if (holdable && FHold && IsCancel(n)) {
          held.insert(held.end(), buffer, buffer + n);
          release();
        } else if (holdable && FHold) {
          if (!held.empty())
            release();
          held.assign(buffer, buffer + n);
          heldSince = std::chrono::steady_clock::now();
        } else {
          WriteAll(server, buffer, std::size_t(n));
        }
      }
      if (fds[1].revents) {
        const ssize_t n = recv(server, buffer, sizeof buffer, 0);
        if (n <= 0)
          open = false;
        else
          WriteAll(client, buffer, std::size_t(n));
      }
    }
    if (!held.empty())
      release();
    close(client);
    close(server);
  }

  const int FServerPort;
  int FListen = -1;
  int FPort = 0;
  std::atomic<bool> FStop{false};
  std::atomic<bool> FHold{false};
  std::mutex FLock;
  std::thread FAccepter;
  std::vector<std::thread> FPumps;
};

} // namespace vx::testdb
