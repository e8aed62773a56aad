#include "kernel/remote_config_helper.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "kernel/remote_config_controller.h"
#include "kernel/ui_debug_log.h"

namespace oj {
namespace {

using Controller = SharedRemoteConfigController;

// The fetched text of a key when the status allows it and the text is not empty.
std::optional<std::string> Fetched(const std::string& key, bool successOnly) {
  bool status = successOnly ? Controller::FetchStatus == ConfigFetchStatus::Fetched : Controller::Fetched();
  if (!status) return std::nullopt;
  std::string text = Controller::firebaseRemote().GetString(key);
  if (text.empty()) return std::nullopt;
  return text;
}

template <class V>
std::optional<V> Converted(const std::string& key, const std::optional<V>& v, const char* type) {
  if (!v) LogWarning("remote config " + key + ": the value is not " + type + "; using the default");
  return v;
}

std::optional<std::int64_t> FetchedInt(const std::string& key) {
  auto text = Fetched(key, false);
  if (!text) return std::nullopt;
  return Converted(key, platform::ParseRemoteLong(*text), "an integer");
}
std::optional<bool> FetchedBool(const std::string& key) {
  auto text = Fetched(key, false);
  if (!text) return std::nullopt;
  return Converted(key, platform::ParseRemoteBool(*text), "a flag");
}
std::optional<double> FetchedDouble(const std::string& key) {
  auto text = Fetched(key, false);
  if (!text) return std::nullopt;
  return Converted(key, platform::ParseRemoteDouble(*text), "a number");
}

const BaseRemoteConfigDefault* DefaultOf(RemoteConfigKey key, bool log) {
  auto* c = Controller::Current();
  return c ? c->GetDefault(key, log) : nullptr;
}
const BaseRemoteConfigDefault* DefaultOf(const std::string& key) {
  auto* c = Controller::Current();
  return c ? c->GetDefault(key) : nullptr;
}

std::string MirrorKey(const std::string& key) { return "remote_value_" + key; }

}  // namespace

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

bool RemoteConfigHelper::HasKey(const std::string& key) { return Fetched(key, false).has_value(); }

}  // namespace oj
