/*
 * Resolves a configuration key to a typed value through a chain of sources. Fetched gates the raw
 * remote text by fetch status and size, the typed helpers below it parse and range-check that
 * text, and an empty optional from any of them sends the public getter on to the key's default
 * entry. That entry is asked with `true`, so its stored mirror comes before its authored default.
 * The Fetched... members stop after the first source, which lets SavePlayerPref and the remote
 * preferences keep their old value.
 */
#include "kernel/remote_config_helper.h"

#include "engine/core/log.h"
#include "engine/core/log_once.h"
#include "engine/core/prefs.h"
#include "kernel/remote_config_controller.h"
#include "kernel/ui_debug_log.h"
#include "platform/storage/bounded_json.h"

namespace oj {
namespace {

using Controller = SharedRemoteConfigController;

// The fetched text of a key when the status allows it and the text is neither empty nor too long.
std::optional<std::string> Fetched(const std::string& key, bool successOnly) {
  bool status = successOnly ? Controller::FetchStatus == ConfigFetchStatus::Fetched : Controller::Fetched();
  if (!status) return std::nullopt;
  std::string text = Controller::firebaseRemote().GetString(key);
  // An empty text means "no value" and is passed over silently, unlike a malformed one.
  if (text.empty()) return std::nullopt;
  // A text of exactly 65536 bytes still passes; 65537 is refused before any parser sees it.
  if (text.size() > RemoteConfigHelper::kMaxValueBytes) {
    LogWarningOnce("remote config " + key + ": the value is " + std::to_string(text.size()) +
                   " bytes long, more than any setting takes; using the default");
    return std::nullopt;
  }
  return text;
}

// Values are read again every frame: a bad one is said once, not at every read.
template <class V>
std::optional<V> Converted(const std::string& key, const std::optional<V>& v, const char* type) {
  if (!v) LogWarningOnce("remote config " + key + ": the value is not " + type + "; using the default");
  return v;
}

// Parsing is done in 64 bits so that the range is tested rather than wrapped: 3000000000 parses,
// exceeds 2147483647 and becomes nothing.
std::optional<std::int32_t> Int32Of(const std::optional<std::int64_t>& v) {
  return v ? platform::FitInt32(*v) : std::nullopt;
}
std::optional<float> FloatOf(const std::optional<double>& v) { return v ? platform::FitFloat(*v) : std::nullopt; }

std::optional<std::int64_t> FetchedInt(const std::string& key) {
  auto text = Fetched(key, false);
  if (!text) return std::nullopt;
  return Converted(key, Int32Of(platform::ParseRemoteLong(*text)), "a whole number in the 32-bit range");
}
std::optional<bool> FetchedBool(const std::string& key) {
  auto text = Fetched(key, false);
  if (!text) return std::nullopt;
  return Converted(key, platform::ParseRemoteBool(*text), "a flag");
}
// The result has float precision although it is a double: "0.1" comes back as about 0.10000000149.
// A text such as "1e39" is beyond the float range and counts as absent.
std::optional<double> FetchedDouble(const std::string& key) {
  auto text = Fetched(key, false);
  if (!text) return std::nullopt;
  return Converted(key, FloatOf(platform::ParseRemoteDouble(*text)), "a finite number in the float range");
}

const BaseRemoteConfigDefault* DefaultOf(RemoteConfigKey key, bool log) {
  // Without a current controller there is no entry to ask, and the getters move on to their final
  // fallback.
  auto* c = Controller::Current();
  return c ? c->GetDefault(key, log) : nullptr;
}
const BaseRemoteConfigDefault* DefaultOf(const std::string& key) {
  auto* c = Controller::Current();
  return c ? c->GetDefault(key) : nullptr;
}

// Must build the same name as BaseRemoteConfigDefault::PlayerPrefKey, or the getters for text keys
// miss the stored mirrors.
std::string MirrorKey(const std::string& key) { return "remote_value_" + key; }

}  // namespace

// With the fetched text "abc", a mirror of 12 and an authored default of 30, this warns once and
// returns 12; `defaultValue` counts only when the key has no entry.
std::int64_t RemoteConfigHelper::GetValueInt(RemoteConfigKey key, std::int64_t defaultValue) {
  if (auto v = FetchedInt(EnumName(key))) return *v;
  if (auto* d = DefaultOf(key, true)) return d->GetDefaultInt(true);
  return defaultValue;
}

bool RemoteConfigHelper::GetValueBoolean(RemoteConfigKey key, bool defaultValue) {
  if (auto v = FetchedBool(EnumName(key))) return *v;
  if (auto* d = DefaultOf(key, true)) return d->GetDefaultBoolean(true);
  return defaultValue;
}

double RemoteConfigHelper::GetValueDouble(RemoteConfigKey key) {
  if (auto v = FetchedDouble(EnumName(key))) return *v;
  if (auto* d = DefaultOf(key, true)) return d->GetDefaultFloat(true);
  return 0;
}

std::string RemoteConfigHelper::GetValueString(RemoteConfigKey key, bool log) {
  if (auto v = Fetched(EnumName(key), true)) return *v;
  if (auto* d = DefaultOf(key, log)) return d->GetDefaultString(true);
  return {};
}

std::int64_t RemoteConfigHelper::GetValueInt(const std::string& key, int defaultValue) {
  if (auto v = FetchedInt(key)) return *v;
  if (auto* d = DefaultOf(key)) return d->GetDefaultInt(true);
  // A mirror can outlast the entry that wrote it, so it is still tried when no entry exists for
  // the key.
  if (Prefs::HasKey(MirrorKey(key))) return Prefs::GetInt(MirrorKey(key), defaultValue);
  return defaultValue;
}

bool RemoteConfigHelper::GetValueBoolean(const std::string& key) {
  if (auto v = FetchedBool(key)) return *v;
  if (auto* d = DefaultOf(key)) return d->GetDefaultBoolean(true);
  return false;
}

double RemoteConfigHelper::GetValueDouble(const std::string& key) {
  if (auto v = FetchedDouble(key)) return *v;
  if (auto* d = DefaultOf(key)) return d->GetDefaultFloat(true);
  if (Prefs::HasKey(MirrorKey(key))) return Prefs::GetFloat(MirrorKey(key), 0);
  return 0;
}

std::string RemoteConfigHelper::GetValueString(const std::string& key) {
  if (auto v = Fetched(key, false)) return *v;
  if (auto* d = DefaultOf(key)) return d->GetDefaultString(true);
  if (Prefs::HasKey(MirrorKey(key))) return Prefs::GetString(MirrorKey(key), "");
  return {};
}

// Tests the text only, not its type: "abc" counts as present even for a key read as a number. An
// oversized text counts as missing.
bool RemoteConfigHelper::HasKey(const std::string& key) { return Fetched(key, false).has_value(); }

std::optional<std::int32_t> RemoteConfigHelper::FetchedInt(const std::string& key) {
  // The qualified name reaches the file-local function; a plain FetchedInt here would name this
  // member and recurse. The narrowing cast loses nothing, since the value already passed the
  // 32-bit check.
  auto v = ::oj::FetchedInt(key);
  return v ? std::optional<std::int32_t>(static_cast<std::int32_t>(*v)) : std::nullopt;
}
std::optional<bool> RemoteConfigHelper::FetchedBool(const std::string& key) { return ::oj::FetchedBool(key); }
std::optional<float> RemoteConfigHelper::FetchedFloat(const std::string& key) {
  auto v = ::oj::FetchedDouble(key);
  return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
}
std::optional<std::string> RemoteConfigHelper::FetchedString(const std::string& key) { return Fetched(key, false); }

}  // namespace oj
