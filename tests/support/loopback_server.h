/*
 * One background thread accepts connections and handles them one after another, so a slow request
 * delays those behind it. The constructor binds and listens before starting that thread, which
 * lets a test connect as soon as the object exists. Each request goes from the path reader to the
 * handler, and its answer is either sent and the connection closed, or, when empty, the connection
 * is parked until the loop ends.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: one thread, one request per connection. The handler
// returns the whole raw answer for a path; an empty answer keeps the connection open and silent.
// It stops when destroyed, and by itself after a few seconds in any case.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace oj::test {

using Clock = std::chrono::steady_clock;

class LoopbackServer {
 public:
  using Handler = std::function<std::string(const std::string& path)>;

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one, for Url().
    addr.sin_port = 0;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 16) != 0) {
      ADD_FAILURE() << "cannot listen on 127.0.0.1";
      return;
    }
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    // Joining comes before the close because the thread still polls listen_. After a failed bind
    // no thread was started, hence the joinable check.
    if (thread_.joinable()) thread_.join();
    ::close(listen_);
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }

 private:
  static constexpr auto kLifetime = std::chrono::seconds(10);

  void Serve() {
    auto end = Clock::now() + kLifetime;
    std::vector<int> held;
    while (!stop_ && Clock::now() < end) {
      pollfd p{listen_, POLLIN, 0};
      // The 20 ms timeout bounds how long an idle loop takes to notice stop_ or the end of its
      // lifetime.
      if (::poll(&p, 1, 20) <= 0) continue;
      int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      std::optional<std::string> path = ReadRequestPath(fd);
      // Counted before the answer goes out, so a client holding its answer is already included.
      // Unreadable requests count too, then are held without calling the handler.
      ++requests_;
      std::string answer = path ? handler_(*path) : std::string();
      if (answer.empty()) {
        held.push_back(fd);
        continue;
      }
      SendAll(fd, answer);
      ::close(fd);
    }
    for (int fd : held) ::close(fd);
  }

  std::optional<std::string> ReadRequestPath(int fd) {
    std::string in;
    auto end = Clock::now() + std::chrono::seconds(2);
    while (in.find("\r\n\r\n") == std::string::npos && Clock::now() < end && !stop_) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      char buf[1024];
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n <= 0) return std::nullopt;
      in.append(buf, static_cast<size_t>(n));
    }
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, giving "/a".
    auto a = in.find(' ');
    auto b = in.find(' ', a + 1);
    if (a == std::string::npos || b == std::string::npos) return std::nullopt;
    return in.substr(a + 1, b - a - 1);
  }

  static void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a client that hung
      // up an error return instead of a SIGPIPE that would end the test process.
      ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  // Runs on the server thread, so state it shares with the test body needs synchronising.
  Handler handler_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

// A whole HTTP answer with the body.
inline std::string HttpAnswer(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace oj::test
