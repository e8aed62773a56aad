#pragma once
// Typed getters of remote-configuration values. A value resolves as the fetched value (after a
// completed fetch, when not empty), else the key's default entry (its preference mirror when one
// is stored, else the developers' default), else, for text keys, the mirror preference, else
// the caller's default. A fetched text that does not read as the asked type (a number out of
// the 32-bit or float range, not a number or an infinity, another JSON type, or a text longer
// than kMaxValueBytes) is treated as absent, with one warning naming the key.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "kernel/remote_config_key.h"

namespace oj {

struct RemoteConfigHelper {
  // No remote value is longer than this; a longer one is refused.
  static constexpr std::size_t kMaxValueBytes = 64 * 1024;

  static std::int64_t GetValueInt(RemoteConfigKey key, std::int64_t defaultValue);
  static bool GetValueBoolean(RemoteConfigKey key, bool defaultValue = false);
  static double GetValueDouble(RemoteConfigKey key);
  // `log`: warn when the key has no default entry. Takes the fetched value only after a
  // successful fetch.
  static std::string GetValueString(RemoteConfigKey key, bool log = true);

  static std::int64_t GetValueInt(const std::string& key, int defaultValue);
  static bool GetValueBoolean(const std::string& key);
  static double GetValueDouble(const std::string& key);
  static std::string GetValueString(const std::string& key);
  // True after a completed fetch when the key's value, as text, is not empty.
  static bool HasKey(const std::string& key);

  // The fetched value alone, after a completed fetch: nothing when there is none or it does not
  // fit the type (said once), so that a caller can keep what it had.
  static std::optional<std::int32_t> FetchedInt(const std::string& key);
  static std::optional<bool> FetchedBool(const std::string& key);
  static std::optional<float> FetchedFloat(const std::string& key);
  static std::optional<std::string> FetchedString(const std::string& key);
};

}  // namespace oj
