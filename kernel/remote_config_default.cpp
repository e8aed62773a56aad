/*
 * Answers typed reads of one remote-configuration default and keeps its preference mirror current.
 * After a successful fetch SavePlayerPref converts the remote value by the entry's data type and
 * stores it; the getters prefer that stored value over the authored one when the caller asks for
 * it. LoadRemoteDefault fills an entry from content, and Copy merges in the entries of a linked
 * asset. Writer and readers meet only through PlayerPrefKey, so both sides must keep using it.
 */
#include "kernel/remote_config_default.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "kernel/remote_config_controller.h"
#include "kernel/remote_config_helper.h"
#include "kernel/serialization_extensions.h"

namespace oj {

std::int64_t BaseRemoteConfigDefault::GetDefaultInt(bool playerPrefsOr) const {
  if (playerPrefsOr && Prefs::HasKey(PlayerPrefKey())) return Prefs::GetInt(PlayerPrefKey(), defaultInt);
  return defaultInt;
}

bool BaseRemoteConfigDefault::GetDefaultBoolean(bool playerPrefsOr) const {
  // The mirror of a flag is an integer, 1 or 0 as SavePlayerPref writes it, and any nonzero number
  // reads as true.
  if (playerPrefsOr && Prefs::HasKey(PlayerPrefKey())) return Prefs::GetInt(PlayerPrefKey(), 0) != 0;
  return defaultBoolean;
}

double BaseRemoteConfigDefault::GetDefaultFloat(bool playerPrefsOr) const {
  if (playerPrefsOr && Prefs::HasKey(PlayerPrefKey())) return Prefs::GetFloat(PlayerPrefKey(), defaultFloat);
  return defaultFloat;
}

std::string BaseRemoteConfigDefault::GetDefaultString(bool playerPrefsOr) const {
  if (playerPrefsOr && Prefs::HasKey(PlayerPrefKey())) return Prefs::GetString(PlayerPrefKey(), defaultString);
  return defaultString;
}

void BaseRemoteConfigDefault::SavePlayerPref() const {
  // Any status other than Fetched leaves the mirror untouched, so the value of the last good fetch
  // survives for offline reads.
  if (SharedRemoteConfigController::FetchStatus != ConfigFetchStatus::Fetched) return;
  auto* rc = SharedRemoteConfigController::Current();
  std::string key = GetKey();
  if (!rc || !rc->RemoteHasValue(key)) return;
  // A value that does not fit the entry's type is refused (said once) and the mirror keeps the
  // last good one.
  switch (dataType) {
    case DataType::String:
      if (auto v = RemoteConfigHelper::FetchedString(key)) Prefs::SetString(PlayerPrefKey(), *v);
      break;
    case DataType::Int:
      if (auto v = RemoteConfigHelper::FetchedInt(key)) Prefs::SetInt(PlayerPrefKey(), *v);
      break;
    case DataType::Float:
      if (auto v = RemoteConfigHelper::FetchedFloat(key)) Prefs::SetFloat(PlayerPrefKey(), *v);
      break;
    case DataType::Boolean:
      if (auto v = RemoteConfigHelper::FetchedBool(key)) Prefs::SetInt(PlayerPrefKey(), *v ? 1 : 0);
      break;
    case DataType::Json:
      break;  // JSON entries keep no mirror
    default:
      throw std::logic_error("remote default " + key + ": the type " + EnumName(dataType) + " is not supported");
  }
}

void DefaultRemoteDatabase::Copy() {
  if (!other) return;
  for (auto& entry : other->defaultConfigs) {
    // Entries added during the loop count as present too: with A, B here and B, C, C in `other`,
    // the result is A, B, C and the first C wins.
    bool have = false;
    for (auto& mine : defaultConfigs) have = have || mine.key == entry.key;
    if (!have) defaultConfigs.push_back(entry);
  }
}

// Reading Value can first store a newly fetched list, so this call may write a preference.
void DefaultRemoteDatabase::Log() { oj::Log(TavikSerializationExtensions::ToString(setting.LogPaidAd.Value())); }

void LoadRemoteDefault(BaseRemoteConfigDefault& entry, const DataNode& n, LoadContext& ctx,
                       const std::function<void(const DataNode&)>& loadKey) {
  if (!n.IsMap()) ThrowBadValue(n, "a default entry {key: ..., dataType: ..., default...}");
  bool haveKey = false;
  // Fields may come in any order, and an absent one keeps what the entry held. The type is not
  // derived from the default given: `defaultInt: 30` without a dataType leaves a new entry a
  // String one.
  for (auto& [k, v] : n.map) {
    if (k == "key") {
      loadKey(v);
      haveKey = true;
    } else if (k == "dataType") {
      Codec<DataType>::Load(entry.dataType, v, ctx);
    } else if (k == "defaultString") {
      Codec<std::string>::Load(entry.defaultString, v, ctx);
    } else if (k == "defaultInt") {
      Codec<int>::Load(entry.defaultInt, v, ctx);
    } else if (k == "defaultFloat") {
      Codec<float>::Load(entry.defaultFloat, v, ctx);
    } else if (k == "defaultBoolean") {
      Codec<bool>::Load(entry.defaultBoolean, v, ctx);
    } else if (k == "jsonTextAsset") {
      Codec<std::shared_ptr<TextAsset>>::Load(entry.jsonTextAsset, v, ctx);
    } else {
      throw ContentError(v, "a default entry has no field '" + k + "'");
    }
  }
  if (!haveKey) throw ContentError(n, "a default entry needs its 'key'");
}

}  // namespace oj
