#pragma once
// Typed getters of remote-configuration values. A value resolves as the fetched value (after a
// completed fetch, when not empty), else the key's default entry (its preference mirror when one
// is stored, else the developers' default), else, for text keys, the mirror preference, else
// the caller's default. A fetched text that does not read as the asked type is logged and
// treated as absent.
#include <cstdint>
#include <string>

#include "kernel/remote_config_key.h"

namespace oj {

struct RemoteConfigHelper {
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
};

}  // namespace oj
