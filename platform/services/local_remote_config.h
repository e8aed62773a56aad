#pragma once
// The game's own remote-configuration client. A fetch reads one JSON object of key/value pairs
// from a file or an http(s) address; with no source the fetch succeeds with no values. Activated
// values are kept in a file in the data folder, so a later run starts with them.
#include <deque>
#include <memory>
#include <string>

#include "platform/net/http_client.h"
#include "platform/services/remote_config_client.h"

namespace oj::platform {

struct LocalRemoteConfigOptions {
  std::string source;           // file path or http(s) URL; empty: no remote values
  std::string cacheFile;        // where activated values are kept; empty: not kept
  HttpClient* http = nullptr;   // needed for an http(s) source
  std::function<double()> now;  // wall clock, UTC seconds; empty: the system clock
};

class LocalRemoteConfig final : public RemoteConfigClient {
 public:
  explicit LocalRemoteConfig(LocalRemoteConfigOptions options);
  ~LocalRemoteConfig() override;

  void SetDefaults(std::map<std::string, RemoteDefault> defaults) override;
  void Fetch(double cacheAgeSeconds, std::function<void(FetchTaskResult)> done) override;
  void Activate(std::function<void(bool changed)> done) override;
  std::string GetString(const std::string& key) const override;
  std::optional<std::int64_t> GetLong(const std::string& key) const override;
  std::optional<double> GetDouble(const std::string& key) const override;
  std::optional<bool> GetBool(const std::string& key) const override;
  LastFetchInfo Info() const override { return info_; }
  std::string LastFetchError() const override { return lastError_; }
  void Poll() override;

  // Every call, in order ("SetDefaults", "Fetch", "Activate"), for tests and the developer tools.
  const std::vector<std::string>& journal() const { return journal_; }
  // While set, every fetch fails as if the server could not be reached.
  void SetFailing(bool on) { failing_ = on; }

 private:
  void Finish(bool ok, std::map<std::string, std::string> values, std::string error);
  bool Parse(const std::string& text, std::map<std::string, std::string>& out, std::string& error) const;
  double Now() const;

  LocalRemoteConfigOptions options_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  bool haveFetched_ = false;
  LastFetchInfo info_;
  std::deque<std::function<void()>> ready_;  // answers for the next Poll
  std::vector<std::string> journal_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::string lastError_;
  bool failing_ = false;
};

}  // namespace oj::platform
