#pragma once
// The remote-configuration client: in-app defaults, a fetch from the publisher's server, the
// activation of what was fetched, values by key and the outcome of the last fetch. A real SDK
// could fill this interface; the game ships the local client of local_remote_config.h.
//
// Answers come on a later Poll(), never inside the call.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace oj::platform {

using RemoteDefault = std::variant<std::string, std::int64_t, double, bool>;

// How a fetch task ended.
enum class FetchTaskResult { Completed, Faulted, Canceled };

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct LastFetchInfo {
  LastFetchStatus status = LastFetchStatus::NoFetchYet;
  FetchFailureReason reason = FetchFailureReason::Invalid;
  double fetchTime = 0;         // wall-clock seconds (UTC epoch) of the last successful fetch
  double throttledEndTime = 0;  // wall-clock seconds until which fetches are refused
};

class RemoteConfigClient {
 public:
  virtual ~RemoteConfigClient() = default;

  // Values returned for keys that no activated fetch holds.
  virtual void SetDefaults(std::map<std::string, RemoteDefault> defaults) = 0;
  // Fetches from the server; values older than cacheAgeSeconds are not reused (0: always ask).
  virtual void Fetch(double cacheAgeSeconds, std::function<void(FetchTaskResult)> done) = 0;
  // Makes the last fetched values the active ones; `done` gets whether anything changed.
  virtual void Activate(std::function<void(bool changed)> done) = 0;

  // The active value of the key as text, else its in-app default as text, else "".
  virtual std::string GetString(const std::string& key) const = 0;
  // The same converted; empty when the text does not read as that type.
  virtual std::optional<std::int64_t> GetLong(const std::string& key) const = 0;
  virtual std::optional<double> GetDouble(const std::string& key) const = 0;
  virtual std::optional<bool> GetBool(const std::string& key) const = 0;

  virtual LastFetchInfo Info() const = 0;
  // Why the last fetch failed, for the log (empty when it did not).
  virtual std::string LastFetchError() const = 0;
  // Delivers finished work; called once a frame.
  virtual void Poll() = 0;
};

// Conversions shared by clients: whole text must read as the type.
std::optional<std::int64_t> ParseRemoteLong(const std::string& text);
std::optional<double> ParseRemoteDouble(const std::string& text);
std::optional<bool> ParseRemoteBool(const std::string& text);
std::string RemoteDefaultText(const RemoteDefault& value);

}  // namespace oj::platform
