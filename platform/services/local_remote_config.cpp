/*
 * Serves configuration values from three layers of text: defaults, fetched values and active
 * values. Fetch fills the fetched layer, Activate copies it over the active one and saves it, and
 * the getters look in the active layer first and then in the defaults. Results are queued in
 * ready_ and take effect only in Poll, so callers must keep polling to get their callbacks. Values
 * stay text until a typed getter parses them.
 */
#include "platform/services/local_remote_config.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/log_hook.h"
#include "platform/storage/bounded_json.h"
#include "platform/storage/file_io.h"

namespace oj::platform {

// Tries a plain integer first and falls back to the floating-point reading: "12" and "12.0" both
// give 12, while "12.5" and "12abc" give nothing.
std::optional<std::int64_t> ParseRemoteLong(const std::string& text) {
  if (text.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno == 0 && end && *end == '\0') return static_cast<std::int64_t>(v);
  // Numbers written as 12.0 still read as whole numbers.
  auto d = ParseRemoteDouble(text);
  // The bound lies below 2^63, about 9.223e18, because casting a double outside the 64-bit range
  // is undefined.
  if (d && std::floor(*d) == *d && std::fabs(*d) < 9.2e18) return static_cast<std::int64_t>(*d);
  return std::nullopt;
}

// The whole text must be one finite number. Trailing characters, out-of-range values, "inf" and
// "nan" give nothing.
std::optional<double> ParseRemoteDouble(const std::string& text) {
  if (text.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || !end || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Case is ignored but spaces are not trimmed, and any other word gives nothing rather than false.
std::optional<bool> ParseRemoteBool(const std::string& text) {
  std::string t;
  for (char c : text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true" || t == "1" || t == "t" || t == "yes" || t == "y" || t == "on") return true;
  if (t == "false" || t == "0" || t == "f" || t == "no" || t == "n" || t == "off") return false;
  return std::nullopt;
}

std::string RemoteDefaultText(const RemoteDefault& value) {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  if (auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
  if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  // The JSON writer gives the shortest text that reads back as the same double, 0.1 as "0.1",
  // where std::to_string would cut to six decimals.
  return nlohmann::json(std::get<double>(value)).dump();
}

namespace {
// A configuration is a few kilobytes; an answer or a kept copy past this is refused unread.
constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;
}  // namespace

LocalRemoteConfig::LocalRemoteConfig(LocalRemoteConfigOptions options) : options_(std::move(options)) {
  if (options_.cacheFile.empty()) return;
  ReadResult file = ReadRegularFile(options_.cacheFile, kMaxAnswerBytes);
  if (!file.text) {
    // A missing file is normal on a first run, so it raises no warning.
    if (file.error != ReadError::Missing) Report(Severity::Warning, "remote config: kept values ignored: " + file.why);
    return;
  }
  std::string error;
  std::map<std::string, std::string> kept;
  // A damaged copy is ignored (the next activated answer replaces it); the defaults stay.
  if (Parse(*file.text, kept, error))
    active_ = std::move(kept);
  else
    Report(Severity::Warning, "remote config: kept values ignored: " + options_.cacheFile + ": " + error);
}

LocalRemoteConfig::~LocalRemoteConfig() { *alive_ = false; }

double LocalRemoteConfig::Now() const {
  if (options_.now) return options_.now();
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Replaces the whole set: keys from an earlier call that are absent here lose their default.
void LocalRemoteConfig::SetDefaults(std::map<std::string, RemoteDefault> defaults) {
  journal_.push_back("SetDefaults");
  defaults_.clear();
  for (auto& [k, v] : defaults) defaults_[k] = RemoteDefaultText(v);
}

bool LocalRemoteConfig::Parse(const std::string& text, std::map<std::string, std::string>& out,
                              std::string& error) const {
  auto parsed = ParseBoundedJson(text, &error, {kMaxAnswerBytes, 64});
  if (!parsed) return false;
  const nlohmann::json& j = *parsed;
  if (!j.is_object()) {
    error = "not a JSON object of keys and values";
    return false;
  }
  out.clear();
  // Values that are not strings are kept as their JSON text, so 5 becomes "5" and true becomes
  // "true", which the typed getters can parse.
  for (auto& [k, v] : j.items()) out[k] = v.is_string() ? v.get<std::string>() : v.dump();
  return true;
}

// A failure leaves fetched_, haveFetched_ and fetchTime alone, so values from an earlier
// successful fetch can still be activated.
void LocalRemoteConfig::Finish(bool ok, std::map<std::string, std::string> values, std::string error) {
  if (ok) {
    fetched_ = std::move(values);
    haveFetched_ = true;
    info_.status = LastFetchStatus::Success;
    info_.reason = FetchFailureReason::Invalid;
    info_.fetchTime = Now();
    lastError_.clear();
  } else {
    info_.status = LastFetchStatus::Failure;
    info_.reason = FetchFailureReason::Error;
    lastError_ = std::move(error);
  }
}

// The cache age is ignored; no call is answered from earlier values. The status turns to Pending
// at once and changes again when the queued answer runs in Poll, where Finish updates the state
// before the caller's callback sees it.
void LocalRemoteConfig::Fetch(double, std::function<void(FetchTaskResult)> done) {
  journal_.push_back("Fetch");
  info_.status = LastFetchStatus::Pending;
  auto answer = [this, done](bool ok, std::map<std::string, std::string> values, std::string error) {
    Finish(ok, std::move(values), std::move(error));
    if (done) done(ok ? FetchTaskResult::Completed : FetchTaskResult::Faulted);
  };
  const std::string& src = options_.source;
  if (failing_) {
    ready_.push_back([answer] { answer(false, {}, "fetching is switched off"); });
    return;
  }
  if (src.empty()) {
    // Success with an empty map counts as a fetch, so activating it clears the active values and
    // leaves the defaults showing.
    ready_.push_back([answer] { answer(true, {}, {}); });
    return;
  }
  if (src.rfind("http://", 0) == 0 || src.rfind("https://", 0) == 0) {
    if (!options_.http) {
      ready_.push_back([answer] { answer(false, {}, "no HTTP client"); });
      return;
    }
    HttpRequest request;
    request.url = src;
    request.maxBytes = kMaxAnswerBytes;
    std::weak_ptr<bool> alive = alive_;
    options_.http->Get(request, [this, alive, answer](const HttpResponse& r) {
      // The weak pointer expires with the client, so a late response returns before it touches a
      // destroyed object.
      if (alive.expired()) return;
      std::map<std::string, std::string> values;
      std::string error;
      if (!r.ok) {
        error = r.error.empty() ? "HTTP status " + std::to_string(r.status) : r.error;
        ready_.push_back([answer, error] { answer(false, {}, error); });
      } else if (!Parse(r.body, values, error)) {
        ready_.push_back([answer, error] { answer(false, {}, error); });
      } else {
        ready_.push_back([answer, values] { answer(true, values, {}); });
      }
    });
    return;
  }
  // The file is read when Poll runs this, not during Fetch. The source is captured by copy.
  ready_.push_back([this, answer, src] {
    ReadResult file = ReadRegularFile(src, kMaxAnswerBytes);
    std::map<std::string, std::string> values;
    std::string error;
    if (!file.text)
      answer(false, {}, "cannot read " + file.why);
    else if (!Parse(*file.text, values, error))
      answer(false, {}, src + ": " + error);
    else
      answer(true, std::move(values), {});
  });
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> done) {
  journal_.push_back("Activate");
  ready_.push_back([this, done] {
    // Compared before the copy below, or it would always come out false. A second Activate with no
    // new fetch in between reports no change, and without any successful fetch the active values
    // stay as they are.
    bool changed = haveFetched_ && fetched_ != active_;
    if (haveFetched_) {
      active_ = fetched_;
      if (!options_.cacheFile.empty()) {
        nlohmann::json j = nlohmann::json::object();
        for (auto& [k, v] : active_) j[k] = v;
        SaveFileAtomically(options_.cacheFile, j.dump(1));
      }
    }
    if (done) done(changed);
  });
}

// An active value wins even when it is empty text. An unknown key also gives empty text, which the
// typed getters turn into no value.
std::string LocalRemoteConfig::GetString(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return {};
}

// An active value that does not parse gives nothing; the default is not tried in its place.
std::optional<std::int64_t> LocalRemoteConfig::GetLong(const std::string& key) const {
  return ParseRemoteLong(GetString(key));
}
std::optional<double> LocalRemoteConfig::GetDouble(const std::string& key) const {
  return ParseRemoteDouble(GetString(key));
}
std::optional<bool> LocalRemoteConfig::GetBool(const std::string& key) const { return ParseRemoteBool(GetString(key)); }

void LocalRemoteConfig::Poll() {
  // Work queued while answering waits for the next poll.
  auto batch = std::move(ready_);
  // A moved-from deque has no guaranteed content, so it is emptied explicitly. The batch runs in
  // queue order: a file Fetch followed by Activate completes in one Poll, with the new values
  // already in place for the activation.
  ready_.clear();
  for (auto& fn : batch) fn();
}

}  // namespace oj::platform
