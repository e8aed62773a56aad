/*
 * Keeps settings in the preference store and lets remote values replace them at read time. Each
 * Value follows one path: if a fetch has completed and the key has a remote value, that value is
 * converted, compared with the stored one and written when it differs; the result is then read
 * back from the store. A missing or refused remote value therefore yields the last stored one, or
 * the code default when nothing was stored.
 */
#include "kernel/remote_prefs.h"

#include <cmath>

#include "engine/core/log_once.h"
#include "engine/core/prefs.h"
#include "kernel/remote_config_controller.h"
#include "kernel/remote_config_helper.h"
#include "kernel/serialization_extensions.h"

namespace oj {
namespace {

bool RemoteHas(const std::string& key) {
  auto* rc = SharedRemoteConfigController::Current();
  return rc && rc->RemoteHasValue(key);
}

}  // namespace

int PlayerPrefRemoteInt::SavedData() const { return Prefs::GetInt(key, value); }
void PlayerPrefRemoteInt::SetSavedData(int v) { Prefs::SetInt(key, v); }
// A remote value that does not fit the type is refused (said once) and the stored one stays.
int PlayerPrefRemoteInt::Value() {
  if (SharedRemoteConfigController::Fetched() && RemoteHas(key)) {
    // SavedData falls back to the code default, so a remote 5 over a default of 5 writes nothing
    // while no preference exists.
    if (auto remote = RemoteConfigHelper::FetchedInt(key); remote && *remote != SavedData()) SetSavedData(*remote);
  }
  return SavedData();
}

std::string PlayerPrefRemoteString::SavedData() const { return Prefs::GetString(key, value); }
void PlayerPrefRemoteString::SetSavedData(const std::string& v) { Prefs::SetString(key, v); }
std::string PlayerPrefRemoteString::Value() {
  if (SharedRemoteConfigController::Fetched() && RemoteHas(key)) {
    if (auto remote = RemoteConfigHelper::FetchedString(key); remote && *remote != SavedData()) SetSavedData(*remote);
  }
  return SavedData();
}
std::string PlayerPrefRemoteString::DefaultValueWhenEmpty() {
  std::string v = Value();
  // A fetched text is never empty here, so an empty result comes from the store or from the
  // default itself.
  return v.empty() ? value : v;
}

bool PlayerPrefRemoteBool::SavedData() const { return Prefs::GetInt(key, value ? 1 : 0) != 0; }
void PlayerPrefRemoteBool::SetSavedData(bool v) { Prefs::SetInt(key, v ? 1 : 0); }
bool PlayerPrefRemoteBool::Value() {
  if (SharedRemoteConfigController::Fetched() && RemoteHas(key)) {
    if (auto remote = RemoteConfigHelper::FetchedBool(key); remote && *remote != SavedData()) SetSavedData(*remote);
  }
  return SavedData();
}

float PlayerPrefRemoteFloat::SavedData() const { return Prefs::GetFloat(key, value); }
void PlayerPrefRemoteFloat::SetSavedData(float v) { Prefs::SetFloat(key, v); }
float PlayerPrefRemoteFloat::Value() {
  if (SharedRemoteConfigController::Fetched() && RemoteHas(key)) {
    auto remote = RemoteConfigHelper::FetchedFloat(key);
    // With 1.0 stored, a remote 1.0005 is ignored and 1.0 is returned, while 1.01 is stored and
    // returned.
    if (remote && std::fabs(*remote - SavedData()) > kTolerance) SetSavedData(*remote);
  }
  return SavedData();
}

std::vector<int> PlayerPrefRemoteArrayInt::SavedData() const {
  return TavikSerializationExtensions::ListIntFromString(
      Prefs::GetString(key, TavikSerializationExtensions::ToString(defaultValue)));
}
std::vector<int> PlayerPrefRemoteArrayInt::Value() {
  if (SharedRemoteConfigController::FetchStatus == ConfigFetchStatus::Fetched && RemoteHas(key)) {
    auto remote = RemoteConfigHelper::FetchedString(key);
    // The texts are compared, not the lists, so a change in spelling alone counts as a new value.
    // A refused text keeps differing from the stored one and is parsed again at each read, hence
    // the one-time warning.
    if (remote && *remote != Prefs::GetString(key, TavikSerializationExtensions::ToString(defaultValue))) {
      // A text that is not a list of whole numbers is refused (said once); the stored list stays.
      if (TavikSerializationExtensions::TryListIntFromString(*remote))
        Prefs::SetString(key, *remote);
      else
        LogWarningOnce("remote config " + key + ": the value is not a list of whole numbers; keeping the stored list");
    }
  }
  return SavedData();
}

}  // namespace oj
