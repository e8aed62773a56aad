#include "platform/net/http_client.h"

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

namespace oj::platform {
namespace {

using Clock = std::chrono::steady_clock;

// A tiny HTTP server on 127.0.0.1 for the tests: one thread, one request per connection. The
// handler returns the whole raw answer for a path; an empty answer keeps the connection open
// and silent. It stops when destroyed, and by itself after a few seconds in any case.
class LoopbackServer {
 public:
  using Handler = std::function<std::string(const std::string& path)>;

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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
      if (::poll(&p, 1, 20) <= 0) continue;
      int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      std::optional<std::string> path = ReadRequestPath(fd);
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
    auto a = in.find(' ');
    auto b = in.find(' ', a + 1);
    if (a == std::string::npos || b == std::string::npos) return std::nullopt;
    return in.substr(a + 1, b - a - 1);
  }

  static void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
      ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  Handler handler_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

std::string Answer(int status, const std::string& body, const std::string& extra = {}) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

std::string Chunked(const std::string& body) {
  char size[32];
  std::snprintf(size, sizeof size, "%zx", body.size());
  return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" + std::string(size) + "\r\n" +
         body + "\r\n0\r\n\r\n";
}

std::string Routes(LoopbackServer*& self, const std::string& path) {
  if (path == "/hello") return Answer(200, "hello world", "Content-Type: text/plain\r\n");
  if (path == "/missing") return Answer(404, "no such page");
  if (path == "/big") return Answer(200, std::string(100000, 'x'));
  if (path == "/big-chunked") return Chunked(std::string(100000, 'y'));
  if (path == "/to-hello") return Answer(302, "", "Location: /hello\r\n");
  if (path == "/to-file") return Answer(302, "", "Location: file:///etc/hostname\r\n");
  if (path == "/loop") return Answer(302, "", "Location: " + self->Url("/loop") + "\r\n");
  return {};  // "/silent" and anything else: never answers
}

class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest() : server_([this](const std::string& p) { return Routes(self_, p); }) { self_ = &server_; }

  // Sends one request and polls until its answer arrives.
  HttpResponse Fetch(HttpRequest request, double seconds = 5) {
    std::optional<HttpResponse> got;
    client_->Get(request, [&](const HttpResponse& r) { got = r; });
    EXPECT_FALSE(got) << "answered inside Get";
    PollUntilIdle(seconds);
    EXPECT_TRUE(got) << "no answer for " << request.url;
    return got.value_or(HttpResponse{});
  }
  void PollUntilIdle(double seconds) {
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (client_->Pending() > 0 && Clock::now() < end) {
      client_->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  LoopbackServer* self_ = nullptr;
  LoopbackServer server_;
  std::unique_ptr<HttpClient> client_ = MakeCurlHttpClient();
};

TEST_F(HttpClientTest, SuccessAndFollowedRedirect) {
  for (std::string path : {"/hello", "/to-hello"}) {
    HttpResponse r = Fetch({server_.Url(path)});
    EXPECT_TRUE(r.ok) << path << ": " << r.error;
    EXPECT_EQ(r.status, 200) << path;
    EXPECT_EQ(r.body, "hello world") << path;
    EXPECT_EQ(r.error, "") << path;
  }
  EXPECT_EQ(client_->Pending(), 0);
}

TEST_F(HttpClientTest, ErrorStatusFailsWithItsStatus) {
  HttpResponse r = Fetch({server_.Url("/missing")});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 404);
  EXPECT_NE(r.error.find("404"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, SilentServerTimesOut) {
  HttpRequest request{server_.Url("/silent")};
  request.timeoutSeconds = 0.3;
  auto start = Clock::now();
  HttpResponse r = Fetch(request);
  double took = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
  EXPECT_GE(took, 0.25);
  EXPECT_LT(took, 2.0);
}

TEST_F(HttpClientTest, OversizeBodyFailsInsteadOfTruncating) {
  // With a announced length and without one (chunked), so both the early and the streaming
  // checks are exercised.
  for (std::string path : {"/big", "/big-chunked"}) {
    HttpRequest request{server_.Url(path)};
    request.maxBytes = 1000;
    HttpResponse r = Fetch(request);
    EXPECT_FALSE(r.ok) << path;
    EXPECT_TRUE(r.body.empty()) << path << " kept " << r.body.size() << " bytes";
    EXPECT_NE(r.error.find("larger than 1000 bytes"), std::string::npos) << path << ": " << r.error;
  }
  HttpRequest fits{server_.Url("/big")};
  fits.maxBytes = 100000;
  EXPECT_EQ(Fetch(fits).body.size(), 100000u);
}

TEST_F(HttpClientTest, RefusesOtherSchemesAndAnswersOnlyInPoll) {
  for (std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/file", "gopher://127.0.0.1/", "no address"}) {
    HttpResponse r = Fetch({url});
    EXPECT_FALSE(r.ok) << url;
    EXPECT_TRUE(r.body.empty()) << url;
    EXPECT_FALSE(r.error.empty()) << url;
  }
  EXPECT_EQ(server_.requests(), 0);
}

TEST_F(HttpClientTest, RedirectsAreCheckedAndLimited) {
  HttpResponse toFile = Fetch({server_.Url("/to-file")});
  EXPECT_FALSE(toFile.ok);
  EXPECT_TRUE(toFile.body.empty());

  HttpResponse loop = Fetch({server_.Url("/loop")});
  EXPECT_FALSE(loop.ok);
  EXPECT_NE(loop.error.find("redirects"), std::string::npos) << loop.error;
  EXPECT_LE(server_.requests(), 1 + 1 + 5 + 1);
}

TEST_F(HttpClientTest, CancelledRequestsNeverAnswer) {
  int calls = 0;
  HttpRequestId slow = client_->Get({server_.Url("/silent")}, [&](const HttpResponse&) { ++calls; });
  HttpRequestId refused = client_->Get({"file:///etc/hostname"}, [&](const HttpResponse&) { ++calls; });
  HttpRequestId fine = client_->Get({server_.Url("/hello")}, [&](const HttpResponse& r) { calls += r.ok ? 100 : 0; });
  EXPECT_NE(slow, refused);
  client_->Cancel(refused);                      // before the Poll that would have delivered its failure
  for (int i = 0; i < 20; ++i) client_->Poll();  // the slow request is under way
  client_->Cancel(slow);
  client_->Cancel(12345);  // unknown ids are ignored
  PollUntilIdle(5);
  EXPECT_EQ(calls, 100);
  EXPECT_EQ(client_->Pending(), 0);
  (void)fine;
}

TEST_F(HttpClientTest, CallbackMayStartAnotherRequest) {
  std::vector<std::string> bodies;
  client_->Get({server_.Url("/hello")}, [&](const HttpResponse& r) {
    bodies.push_back(r.body);
    client_->Get({server_.Url("/missing")}, [&](const HttpResponse& again) { bodies.push_back(again.body); });
  });
  PollUntilIdle(5);
  EXPECT_EQ(bodies, (std::vector<std::string>{"hello world", "no such page"}));
}

}  // namespace
}  // namespace oj::platform
