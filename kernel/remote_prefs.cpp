#include "kernel/remote_prefs.h"

#include <cmath>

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
int PlayerPrefRemoteInt::Value() {
  if (SharedRemoteConfigController::Fetched() && RemoteHas(key)) {
    auto remote = static_cast<int>(RemoteConfigHelper::GetValueInt(key, 0));
    if (remote != SavedData()) SetSavedData(remote);
  }
  return SavedData();
}

std::string PlayerPrefRemoteString::SavedData() const { return Prefs::GetString(key, value); }
void PlayerPrefRemoteString::SetSavedData(const std::string& v) { Prefs::SetString(key, v); }
std::string PlayerPrefRemoteString::Value() {
  if (SharedRemoteConfigController::Fetched() && RemoteHas(key)) {
    std::string remote = RemoteConfigHelper::GetValueString(key);
    if (remote != SavedData()) SetSavedData(remote);
  }
  return SavedData();
}
std::string PlayerPrefRemoteString::DefaultValueWhenEmpty() {
  std::string v = Value();
  return v.empty() ? value : v;
}

bool PlayerPrefRemoteBool::SavedData() const { return Prefs::GetInt(key, value ? 1 : 0) != 0; }
void PlayerPrefRemoteBool::SetSavedData(bool v) { Prefs::SetInt(key, v ? 1 : 0); }
bool PlayerPrefRemoteBool::Value() {
  if (SharedRemoteConfigController::Fetched() && RemoteHas(key)) {
    bool remote = RemoteConfigHelper::GetValueBoolean(key);
    if (remote != SavedData()) SetSavedData(remote);
  }
  return SavedData();
}

float PlayerPrefRemoteFloat::SavedData() const { return Prefs::GetFloat(key, value); }
void PlayerPrefRemoteFloat::SetSavedData(float v) { Prefs::SetFloat(key, v); }
float PlayerPrefRemoteFloat::Value() {
  if (SharedRemoteConfigController::Fetched() && RemoteHas(key)) {
    auto remote = static_cast<float>(RemoteConfigHelper::GetValueDouble(key));
    if (std::fabs(remote - SavedData()) > kTolerance) SetSavedData(remote);
  }
  return SavedData();
}

std::vector<int> PlayerPrefRemoteArrayInt::SavedData() const {
  return TavikSerializationExtensions::ListIntFromString(
      Prefs::GetString(key, TavikSerializationExtensions::ToString(defaultValue)));
}
std::vector<int> PlayerPrefRemoteArrayInt::Value() {
  if (SharedRemoteConfigController::FetchStatus == ConfigFetchStatus::Fetched && RemoteHas(key)) {
    std::string remote = RemoteConfigHelper::GetValueString(key);
    if (remote != Prefs::GetString(key, TavikSerializationExtensions::ToString(defaultValue)))
      Prefs::SetString(key, remote);
  }
  return SavedData();
}

}  // namespace oj
