#pragma once
// Remote-overridable preferences: a setting with a code default whose current value lives in the
// preference store under the same key as the remote-configuration key. Reading Value after a
// fetch copies a non-empty remote value into the preference first, so the last remote value is
// kept and used offline and before the first fetch of a run.
#include <string>
#include <vector>

#include "kernel/remote_config_key.h"

namespace oj {

class PlayerPrefRemoteInt {
 public:
  PlayerPrefRemoteInt(std::string key, int value) : key(std::move(key)), value(value) {}
  PlayerPrefRemoteInt(RemoteConfigKey k, int value) : key(EnumName(k)), value(value) {}
  int SavedData() const;
  void SetSavedData(int v);
  int Value();

  std::string key;
  int value;  // the default
};

class PlayerPrefRemoteString {
 public:
  PlayerPrefRemoteString(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
  PlayerPrefRemoteString(RemoteConfigKey k, std::string value) : key(EnumName(k)), value(std::move(value)) {}
  std::string SavedData() const;
  void SetSavedData(const std::string& v);
  std::string Value();
  // Value, or the default when Value is the empty text.
  std::string DefaultValueWhenEmpty();

  std::string key;
  std::string value;
};

class PlayerPrefRemoteBool {
 public:
  PlayerPrefRemoteBool(std::string key, bool value) : key(std::move(key)), value(value) {}
  PlayerPrefRemoteBool(RemoteConfigKey k, bool value) : key(EnumName(k)), value(value) {}
  bool SavedData() const;
  void SetSavedData(bool v);
  bool Value();

  std::string key;
  bool value;
};

class PlayerPrefRemoteFloat {
 public:
  // Remote values within this of the stored one are not stored again.
  static constexpr float kTolerance = 0.001f;

  PlayerPrefRemoteFloat(std::string key, float value) : key(std::move(key)), value(value) {}
  PlayerPrefRemoteFloat(RemoteConfigKey k, float value) : key(EnumName(k)), value(value) {}
  float SavedData() const;
  void SetSavedData(float v);
  float Value();

  std::string key;
  float value;
};

// Stored as the comma-list text of the typed preferences; follows only successful fetches.
class PlayerPrefRemoteArrayInt {
 public:
  PlayerPrefRemoteArrayInt(std::string key, std::vector<int> defaultValue)
      : key(std::move(key)), defaultValue(std::move(defaultValue)) {}
  PlayerPrefRemoteArrayInt(RemoteConfigKey k, std::vector<int> defaultValue)
      : key(EnumName(k)), defaultValue(std::move(defaultValue)) {}
  std::vector<int> SavedData() const;
  std::vector<int> Value();

  std::string key;
  std::vector<int> defaultValue;
};

}  // namespace oj
