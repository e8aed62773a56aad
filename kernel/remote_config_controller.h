#pragma once
// The remote-configuration component. It hands the default entries to the client as in-app
// defaults, fetches, records the fetch status that every getter consults, announces the first
// successful fetch (OnInitialized), mirrors every default key's fetched value into its
// preference "remote_value_" + key, rebuilds the by-level collections, and posts the launch
// events after every completed fetch. It fetches again when the app is paused, at most once per
// 300-s bucket of real time since start-up.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "kernel/actions.h"
#include "kernel/by_level_values.h"
#include "kernel/remote_config_default.h"
#include "kernel/remote_config_key.h"
#include "platform/services/remote_config_client.h"

namespace oj {

// One value as the client holds it.
struct ConfigValue {
  std::string StringValue;
  std::optional<std::int64_t> LongValue() const { return platform::ParseRemoteLong(StringValue); }
  std::optional<double> DoubleValue() const { return platform::ParseRemoteDouble(StringValue); }
  std::optional<bool> BooleanValue() const { return platform::ParseRemoteBool(StringValue); }
};

class SharedRemoteConfigController : public Behaviour {
 public:
  DESCRIBE(SharedRemoteConfigController, Behaviour, Optional(defaultRemoteDatabase, defaultConfigs, defaultConfigs2))

  static inline ConfigFetchStatus FetchStatus = ConfigFetchStatus::NotStarted;
  // Fired with true on the first successful fetch of the run, then destroyed.
  static inline BooleanAction OnInitialized;
  // A fetched status: Fetched or FetchedFail.
  static bool Fetched() {
    return FetchStatus == ConfigFetchStatus::Fetched || FetchStatus == ConfigFetchStatus::FetchedFail;
  }

  // The remote-configuration client (made on first use from services.json).
  static platform::RemoteConfigClient& firebaseRemote();
  static platform::RemoteConfigClient* ClientIfMade();
  static void SetClient(std::shared_ptr<platform::RemoteConfigClient> client);
  // The component the getters use: the Firebase service's, else the last one that woke.
  static SharedRemoteConfigController* Current();
  // Back to the state of a fresh run (tests): status, first-fetch notice, remote-ready flag.
  static void ResetForNewRun();

  // Invoked with true after each completed fetch while it has subscribers.
  BooleanAction Ready;

  // ---- Defaults ----
  const std::vector<std::shared_ptr<BaseRemoteConfigDefault>>& AllDefaultConfigs();
  const BaseRemoteConfigDefault* GetDefault(RemoteConfigKey key, bool log);
  const BaseRemoteConfigDefault* GetDefault(const std::string& key);
  FireBaseDefaultSetting& setting();

  // ---- Values ----
  bool RemoteHasValue(RemoteConfigKey key) const { return RemoteHasValue(EnumName(key)); }
  bool RemoteHasValue(const std::string& key) const;
  ConfigValue GetValue(RemoteConfigKey key) const;
  ConfigValue GetValue(const std::string& key) const;

  // ---- By-level values ----
  virtual void ResolveDataByLevel(const std::vector<RemoteConfigKey>& intKeys,
                                  const std::vector<RemoteConfigKey>& stringKeys);
  const IntByLevelCollectionRemote* GetIntCollectionByKey(RemoteConfigKey key) const;
  const StringByLevelCollectionRemote* GetStringCollectionByKey(RemoteConfigKey key) const;
  int GetValueByLevel(RemoteConfigKey collectionKey, int level, int defaultValue) const;
  int GetValueByLevel(RemoteConfigKey collectionKey, int defaultValue) const;
  std::string GetValueByLevel(RemoteConfigKey collectionKey, int level, const std::string& defaultValue) const;
  std::string GetValueByLevel(RemoteConfigKey collectionKey, const std::string& defaultValue) const;
  std::string GetValueByLevel(RemoteConfigKey collectionKey, const char* defaultValue) const {
    return GetValueByLevel(collectionKey, std::string(defaultValue));
  }

  std::shared_ptr<DefaultRemoteDatabase> defaultRemoteDatabase;
  std::vector<RemoteConfigDefaultByKey> defaultConfigs;
  std::vector<RemoteConfigDefaultByString> defaultConfigs2;
  std::optional<std::vector<IntByLevelCollectionRemote>> listIntCollection;
  std::optional<std::vector<StringByLevelCollectionRemote>> listStringCollection;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline SharedRemoteConfigController* last_ = nullptr;
  std::optional<std::vector<std::shared_ptr<BaseRemoteConfigDefault>>> _allDefaultConfigs;
};

class RemoteConfigController : public SharedRemoteConfigController {
 public:
  DESCRIBE(RemoteConfigController, SharedRemoteConfigController)

  static constexpr double kRefetchBucketSeconds = 300;

  // Hands the defaults to the client; a repeated key or an unsupported type is an error that
  // stops the hand-over.
  void SetDefaults(const std::map<std::string, platform::RemoteDefault>* injectDict = nullptr);
  void InitRemoteConfig(const std::map<std::string, platform::RemoteDefault>* defaultConfig = nullptr);
  void FetchData(bool first) { FetchDataAsync(first); }
  void FetchDataAsync(bool first);
  // Called with the pausing state when the app goes to or comes from the background.
  void OnApplicationPause(bool paused);

  int fetchTime = 0;  // the last 300-s bucket in which a pause started a refetch

 protected:
  void Awake() override;

 private:
  void FetchComplete(platform::FetchTaskResult result);
  void AfterFetch();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  ~RemoteConfigController() override { *alive_ = false; }
};

}  // namespace oj
