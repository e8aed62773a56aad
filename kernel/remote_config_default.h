#pragma once
// Default entries of the remote configuration: the developers' default of one key, preferred
// over by its preference mirror "remote_value_" + key written after the last successful fetch.
// Entries come from lists on the remote-configuration component and from the defaults asset.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/reflect.h"
#include "kernel/remote_config_key.h"
#include "kernel/remote_prefs.h"

namespace oj {

class BaseRemoteConfigDefault {
 public:
  virtual ~BaseRemoteConfigDefault() = default;
  virtual std::string GetKey() const = 0;
  std::string PlayerPrefKey() const { return "remote_value_" + GetKey(); }

  std::int64_t DefaultLongValue() const { return defaultInt; }
  std::int64_t LongValue() const { return defaultInt; }
  double DefaultDoubleValue() const { return defaultFloat; }
  double DoubleValue() const { return defaultFloat; }
  const std::string& DefaultStringValue() const { return defaultString; }
  const std::string& StringValue() const { return defaultString; }
  bool DefaultBooleanValue() const { return defaultBoolean; }
  bool BooleanValue() const { return defaultBoolean; }

  // With playerPrefsOr and a stored mirror: the mirror; otherwise the entry's own default.
  std::int64_t GetDefaultInt(bool playerPrefsOr) const;
  bool GetDefaultBoolean(bool playerPrefsOr) const;
  double GetDefaultFloat(bool playerPrefsOr) const;
  std::string GetDefaultString(bool playerPrefsOr) const;
  // Writes the mirror from the fetched value (see the fetch cycle).
  void SavePlayerPref() const;

  DataType dataType = DataType::String;
  std::string defaultString;
  int defaultInt = 0;
  float defaultFloat = 0;
  bool defaultBoolean = false;
  std::shared_ptr<TextAsset> jsonTextAsset;  // the JSON default of a Json entry

 protected:
  void SetDefault(int v) { defaultInt = v, dataType = DataType::Int; }
  void SetDefault(float v) { defaultFloat = v, dataType = DataType::Float; }
  void SetDefault(bool v) { defaultBoolean = v, dataType = DataType::Boolean; }
  void SetDefault(std::string v) { defaultString = std::move(v), dataType = DataType::String; }
};

class RemoteConfigDefaultByKey : public BaseRemoteConfigDefault {
 public:
  RemoteConfigDefaultByKey() = default;
  RemoteConfigDefaultByKey(RemoteConfigKey k, int v) : key(k) { SetDefault(v); }
  RemoteConfigDefaultByKey(RemoteConfigKey k, float v) : key(k) { SetDefault(v); }
  RemoteConfigDefaultByKey(RemoteConfigKey k, bool v) : key(k) { SetDefault(v); }
  RemoteConfigDefaultByKey(RemoteConfigKey k, std::string v) : key(k) { SetDefault(std::move(v)); }
  RemoteConfigDefaultByKey(RemoteConfigKey k, const char* v) : key(k) { SetDefault(std::string(v)); }
  std::string GetKey() const override { return EnumName(key); }

  RemoteConfigKey key = RemoteConfigKey::start_level_show_interstitial;
};

class RemoteConfigDefaultByString : public BaseRemoteConfigDefault {
 public:
  RemoteConfigDefaultByString() = default;
  RemoteConfigDefaultByString(std::string k, int v) : key(std::move(k)) { SetDefault(v); }
  RemoteConfigDefaultByString(std::string k, float v) : key(std::move(k)) { SetDefault(v); }
  RemoteConfigDefaultByString(std::string k, bool v) : key(std::move(k)) { SetDefault(v); }
  RemoteConfigDefaultByString(std::string k, std::string v) : key(std::move(k)) { SetDefault(std::move(v)); }
  RemoteConfigDefaultByString(std::string k, const char* v) : key(std::move(k)) { SetDefault(std::string(v)); }
  std::string GetKey() const override { return key; }

  std::string key;
};

// The milestone settings of the analytics layer.
struct FireBaseDefaultSetting {
  PlayerPrefRemoteArrayInt LogLevelStart{"log_level_start_array", {1, 4, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}};
  PlayerPrefRemoteArrayInt LogInterstitialAdsStart{"log_interstitial_ads_start_array",
                                                   {1, 4, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}};
  PlayerPrefRemoteArrayInt LogPaidAd{"log_paid_ad_array", {0}};
};

// The defaults asset (assets/data/*.yaml, "type: DefaultRemoteDatabase").
class DefaultRemoteDatabase : public DataAsset {
 public:
  DESCRIBE(DefaultRemoteDatabase, DataAsset,
           Optional(defaultConfigs, listIntCollectionKeys, listStringCollectionKeys, other))

  // Appends the entries of `other` whose keys this asset lacks (the same records).
  void Copy();
  // Writes the paid-ad milestones to the console.
  void Log();

  FireBaseDefaultSetting setting;
  std::vector<RemoteConfigDefaultByKey> defaultConfigs;
  std::vector<RemoteConfigKey> listIntCollectionKeys;     // by-level int collections to build
  std::vector<RemoteConfigKey> listStringCollectionKeys;  // by-level text collections to build
  std::shared_ptr<DefaultRemoteDatabase> other;
};

// Default entries in content: {key: ..., dataType: Int, defaultInt: 30}.
void LoadRemoteDefault(BaseRemoteConfigDefault& entry, const DataNode& n, LoadContext& ctx,
                       const std::function<void(const DataNode&)>& loadKey);

template <>
struct Codec<RemoteConfigDefaultByKey> {
  static void Load(RemoteConfigDefaultByKey& f, const DataNode& n, LoadContext& ctx) {
    LoadRemoteDefault(f, n, ctx, [&](const DataNode& k) { Codec<RemoteConfigKey>::Load(f.key, k, ctx); });
  }
};
template <>
struct Codec<RemoteConfigDefaultByString> {
  static void Load(RemoteConfigDefaultByString& f, const DataNode& n, LoadContext& ctx) {
    LoadRemoteDefault(f, n, ctx, [&](const DataNode& k) { Codec<std::string>::Load(f.key, k, ctx); });
  }
};

}  // namespace oj
