#pragma once
// Asynchronous HTTP GET for the game: requests are polled from the frame loop, and their
// callbacks run on the main thread inside Poll(), never inside Get(). Only http and https are
// accepted; certificates and host names are checked as usual.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace oj::platform {

struct HttpResponse {
  bool ok = false;  // transport succeeded and the status is 2xx
  long status = 0;  // HTTP status, 0 when no answer came
  std::string body;
  std::string error;  // why it failed, for the log
};

struct HttpRequest {
  std::string url;
  double timeoutSeconds = 15;
  std::size_t maxBytes = 8u << 20;  // larger answers fail
};

using HttpRequestId = std::uint64_t;

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpRequestId Get(const HttpRequest& request, std::function<void(const HttpResponse&)> done) = 0;
  virtual void Cancel(HttpRequestId id) = 0;
  // Advances transfers and runs the callbacks of finished ones.
  virtual void Poll() = 0;
  virtual int Pending() const = 0;
};

// The libcurl client.
std::unique_ptr<HttpClient> MakeCurlHttpClient();

}  // namespace oj::platform
