/*
 * Runs HTTP GETs on one libcurl multi handle driven from the frame loop. Get checks the scheme,
 * sets up an easy handle and files it in transfers_; Poll moves the transfers forward, and each
 * one that ends goes through CompleteTransfer into finished_. Requests refused in Get go straight
 * to finished_, so their callbacks run by the same route. There is no locking, so calls on one
 * client must not overlap between threads.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <utility>

namespace oj::platform {

namespace {

constexpr long kMaxRedirects = 5;
constexpr double kDefaultTimeoutSeconds = 15;
// A connection that is not made within this time fails early, even when the whole request
// may take longer.
constexpr double kMaxConnectSeconds = 10;
constexpr const char* kAllowedProtocols = "http,https";

void InitCurlOnce() {
  // The static's initializer runs once per process, however many clients are made.
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

// The URL's scheme, lower case, or an empty text when the URL cannot be parsed.
std::string SchemeOf(const std::string& url) {
  CURLU* u = curl_url();
  std::string scheme;
  // With no flags set, libcurl demands a scheme it supports: "example.com/x" fails here and yields
  // an empty text.
  if (u && curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* part = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &part, 0) == CURLUE_OK && part) scheme = part;
    curl_free(part);
  }
  curl_url_cleanup(u);
  return scheme;
}

// Each Transfer sits behind a unique_ptr so that its address stays fixed: libcurl keeps raw
// pointers to it for the write callback, the error text and the private data.
class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient() {
    InitCurlOnce();
    multi_ = curl_multi_init();
  }
  // Easy handles leave the multi handle before either is cleaned up, as libcurl requires.
  // Callbacks still waiting are dropped without being run.
  ~CurlHttpClient() override {
    for (auto& [id, t] : transfers_) {
      curl_multi_remove_handle(multi_, t->easy);
      curl_easy_cleanup(t->easy);
    }
    curl_multi_cleanup(multi_);
  }
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestId Get(const HttpRequest& request, std::function<void(const HttpResponse&)> done) override {
    // Counting starts at 1, so 0 is never a request's id.
    HttpRequestId id = ++lastId_;
    std::string scheme = SchemeOf(request.url);
    if (scheme != "http" && scheme != "https") {
      HttpResponse r;
      r.error = scheme.empty() ? "not a valid address: " + request.url
                               : "refused scheme \"" + scheme + "\" (only http and https): " + request.url;
      // The refusal is queued instead of reported here, because the caller does not have the id
      // yet.
      Finish(id, std::move(done), std::move(r));
      return id;
    }

    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->done = std::move(done);
    t->maxBytes = request.maxBytes;
    t->easy = curl_easy_init();
    if (!t->easy || !multi_) {
      HttpResponse r;
      r.error = "cannot start a transfer";
      if (t->easy) curl_easy_cleanup(t->easy);
      Finish(id, std::move(t->done), std::move(r));
      return id;
    }
    // Zero, negative, infinite and NaN timeouts fall back to the default of 15 seconds.
    double timeout = request.timeoutSeconds > 0 && std::isfinite(request.timeoutSeconds) ? request.timeoutSeconds
                                                                                         : kDefaultTimeoutSeconds;
    t->timeoutSeconds = timeout;
    // Rounding up keeps a tiny timeout from becoming 0, which libcurl would not take as an
    // immediate timeout. For 30 seconds the limits are 30000 ms overall and 10000 ms to connect.
    long timeoutMs = static_cast<long>(std::ceil(timeout * 1000));
    long connectMs = static_cast<long>(std::ceil(std::min(timeout, kMaxConnectSeconds) * 1000));

    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    // Get has seen only the first address, so redirect targets need their own limit.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    // Keeps libcurl from using signals for timeouts, which does not go well with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "OddJobs");
    // Refuses early when the server announces a larger body; the write callback catches the rest.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlHttpClient::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(multi_, e);
    transfers_.emplace(id, std::move(t));
    return id;
  }

  // Drops a running transfer at once. One that has already finished keeps its queue entry but
  // loses its callback, so Cancel may be called from inside a callback without disturbing Poll's
  // count. Unknown ids do nothing.
  void Cancel(HttpRequestId id) override {
    if (auto it = transfers_.find(id); it != transfers_.end()) {
      curl_multi_remove_handle(multi_, it->second->easy);
      curl_easy_cleanup(it->second->easy);
      transfers_.erase(it);
      return;
    }
    for (auto& f : finished_) {
      if (f.id == id) f.done = nullptr;
    }
  }

  void Poll() override {
    if (!transfers_.empty()) {
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // This removes the easy handle, after which msg is no longer valid; the result is
        // therefore passed by value and msg is not used again.
        CompleteTransfer(*t, msg->data.result);
      }
    }
    // Only what was finished before this call is delivered, so a callback that starts a
    // request never sees its answer inside the same call.
    std::size_t n = finished_.size();
    // The entry is moved out and popped before its callback runs, so the callback may change the
    // queue. The empty check covers a callback that calls Poll itself and uses up entries counted
    // in n.
    for (std::size_t i = 0; i < n && !finished_.empty(); ++i) {
      Finished f = std::move(finished_.front());
      finished_.pop_front();
      if (f.done) f.done(f.response);
    }
  }

  // Counts the callbacks still owed, so cancelled entries waiting in the queue are left out.
  int Pending() const override {
    int n = static_cast<int>(transfers_.size());
    for (auto& f : finished_) n += f.done ? 1 : 0;
    return n;
  }

 private:
  struct Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    std::function<void(const HttpResponse&)> done;
    std::string body;
    std::size_t maxBytes = 0;
    double timeoutSeconds = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
  };
  struct Finished {
    HttpRequestId id;
    std::function<void(const HttpResponse&)> done;
    HttpResponse response;
  };

  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // The body never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a chunk of 3 is refused whole.
    if (n > t->maxBytes - t->body.size()) {
      t->tooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
  }

  void CompleteTransfer(Transfer& t, CURLcode result) {
    HttpResponse r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // Tested first because a refused chunk also surfaces as a general write error, which would
    // hide the real reason.
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      r.error = "answer larger than " + std::to_string(t.maxBytes) + " bytes";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
      char text[64];
      std::snprintf(text, sizeof text, "timed out after %g s", t.timeoutSeconds);
      r.error = text;
    } else if (result == CURLE_TOO_MANY_REDIRECTS) {
      r.error = "more than " + std::to_string(kMaxRedirects) + " redirects";
    } else if (result != CURLE_OK) {
      // libcurl fills the buffer only for some errors; otherwise its generic text for the code is
      // used.
      r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
    } else if (r.status < 200 || r.status >= 300) {
      r.error = "HTTP status " + std::to_string(r.status);
    } else {
      r.ok = true;
    }
    // A transfer that broke off carries no partial body; an error status keeps its answer.
    if (result == CURLE_OK && !t.tooLarge) r.body = std::move(t.body);
    // Erasing the map entry destroys t, so the id and the callback are taken out beforehand.
    HttpRequestId id = t.id;
    auto done = std::move(t.done);
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    transfers_.erase(id);
    Finish(id, std::move(done), std::move(r));
  }

  void Finish(HttpRequestId id, std::function<void(const HttpResponse&)> done, HttpResponse r) {
    finished_.push_back(Finished{id, std::move(done), std::move(r)});
  }

  CURLM* multi_ = nullptr;
  HttpRequestId lastId_ = 0;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
  std::deque<Finished> finished_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlHttpClient() { return std::make_unique<CurlHttpClient>(); }

}  // namespace oj::platform
