/*
 * Runs the HTTP client against a server on the local machine that serves a fixed set of paths, so
 * no outside network is needed. A request is started with Get, and its callback runs only inside a
 * later Poll; the fixture wraps this into one call that polls until nothing is pending. The tests
 * cover success, error status, timeout, size limit, redirects, refused schemes, cancelling and
 * requests made from within a callback.
 */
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

#include "tests/support/loopback_server.h"

namespace oj::platform {
namespace {

using Clock = std::chrono::steady_clock;

using test::LoopbackServer;

// Each header in `extra` must bring its own line end, because the blank line that closes the
// headers follows it directly.
std::string Answer(int status, const std::string& body, const std::string& extra = {}) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

// Sends the body as a single chunk with its size in hexadecimal, so 100000 bytes are announced as
// 186a0. The chunk of size 0 marks the end, and no total length is given in advance.
std::string Chunked(const std::string& body) {
  char size[32];
  std::snprintf(size, sizeof size, "%zx", body.size());
  return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" + std::string(size) + "\r\n" +
         body + "\r\n0\r\n\r\n";
}

// Takes the pointer by reference because the handler is built before the server it belongs to.
// Only "/loop" reads it, to put the server's full address into the redirect.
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
  // self_ is declared before server_, so its null initializer runs first and this assignment is
  // the one that lasts.
  HttpClientTest() : server_([this](const std::string& p) { return Routes(self_, p); }) { self_ = &server_; }

  // Sends one request and polls until its answer arrives.
  HttpResponse Fetch(HttpRequest request, double seconds = 5) {
    std::optional<HttpResponse> got;
    client_->Get(request, [&](const HttpResponse& r) { got = r; });
    // The callback must not have run yet: even a request that is refused outright reports its
    // failure from Poll.
    EXPECT_FALSE(got) << "answered inside Get";
    PollUntilIdle(seconds);
    EXPECT_TRUE(got) << "no answer for " << request.url;
    return got.value_or(HttpResponse{});
  }
  void PollUntilIdle(double seconds) {
    // The deadline keeps a request that never finishes from hanging the test program; the caller
    // then sees that no answer came.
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
  // The silent server would hold the request open, so only this limit ends it. The checks below
  // accept 0.25 to 2 seconds to allow for timer and scheduling slack.
  request.timeoutSeconds = 0.3;
  auto start = Clock::now();
  HttpResponse r = Fetch(request);
  double took = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_FALSE(r.ok);
  // No response arrived, so there is no status to report.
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
  // Exactly the size of the body: the limit itself is still allowed.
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
  // None of the four addresses led to a connection with the test server.
  EXPECT_EQ(server_.requests(), 0);
}

TEST_F(HttpClientTest, RedirectsAreCheckedAndLimited) {
  HttpResponse toFile = Fetch({server_.Url("/to-file")});
  EXPECT_FALSE(toFile.ok);
  EXPECT_TRUE(toFile.body.empty());

  HttpResponse loop = Fetch({server_.Url("/loop")});
  EXPECT_FALSE(loop.ok);
  EXPECT_NE(loop.error.find("redirects"), std::string::npos) << loop.error;
  // The server counts over both fetches, so the bound of 8 includes the request for "/to-file".
  // Following the loop without a limit would go past it.
  EXPECT_LE(server_.requests(), 1 + 1 + 5 + 1);
}

TEST_F(HttpClientTest, CancelledRequestsNeverAnswer) {
  int calls = 0;
  HttpRequestId slow = client_->Get({server_.Url("/silent")}, [&](const HttpResponse&) { ++calls; });
  HttpRequestId refused = client_->Get({"file:///etc/hostname"}, [&](const HttpResponse&) { ++calls; });
  // A good answer adds 100 and a cancelled one would add 1, so a total of exactly 100 means this
  // callback ran once and the other two never did.
  HttpRequestId fine = client_->Get({server_.Url("/hello")}, [&](const HttpResponse& r) { calls += r.ok ? 100 : 0; });
  EXPECT_NE(slow, refused);
  client_->Cancel(refused);                      // before the Poll that would have delivered its failure
  for (int i = 0; i < 20; ++i) client_->Poll();  // the slow request is under way
  client_->Cancel(slow);
  client_->Cancel(12345);  // unknown ids are ignored
  // Only the request for "/hello" can still be open here.
  PollUntilIdle(5);
  EXPECT_EQ(calls, 100);
  EXPECT_EQ(client_->Pending(), 0);
  (void)fine;
}

TEST_F(HttpClientTest, CallbackMayStartAnotherRequest) {
  std::vector<std::string> bodies;
  client_->Get({server_.Url("/hello")}, [&](const HttpResponse& r) {
    bodies.push_back(r.body);
    // Get is called here while Poll is still delivering an answer, so the client's bookkeeping
    // must stand being changed at that moment. The second body also shows that a 404 keeps the
    // text the server sent with it.
    client_->Get({server_.Url("/missing")}, [&](const HttpResponse& again) { bodies.push_back(again.body); });
  });
  PollUntilIdle(5);
  EXPECT_EQ(bodies, (std::vector<std::string>{"hello world", "no such page"}));
}

}  // namespace
}  // namespace oj::platform
