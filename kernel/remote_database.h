#pragma once
// Remote-overridable databases: a remote-configuration value (JSON) overwrites a copy of a data
// asset; the kernel hands out the copy instead of the asset while one exists.
#include <memory>
#include <optional>

#include "engine/core/behaviour.h"
#include "kernel/player_prefs.h"

namespace oj {

// Member names are both remote-configuration keys and preference keys.
OJ_ENUM(RemoteConfigDatabaseKey, game_setting = 0, shop_database = 1, level_database = 2)

class BaseRemoteDatabaseScript : public Behaviour {
 public:
  DESCRIBE(BaseRemoteDatabaseScript, Behaviour, Optional(remoteKey))

  virtual const TypeInfo& GetDatabaseType() const = 0;
  virtual std::shared_ptr<DataAsset> GetDatabase() const = 0;
  virtual void Clear() = 0;
  virtual void LoadRemote() = 0;
  virtual void Register(std::shared_ptr<DataAsset> origin) = 0;

  RemoteConfigDatabaseKey remoteKey = RemoteConfigDatabaseKey::game_setting;
};

// T is a described data-asset type. A concrete database describes itself with
// DESCRIBE(Name, BaseRemoteDatabase<T>).
template <class T>
class BaseRemoteDatabase : public BaseRemoteDatabaseScript {
 public:
  const TypeInfo& GetDatabaseType() const override { return T::StaticType(); }
  std::shared_ptr<DataAsset> GetDatabase() const override { return RemoteDatabase; }
  void Clear() override { PrefString().Clear(); }
  void Register(std::shared_ptr<DataAsset> origin) override {
    if (origin && &origin->Meta() == &T::StaticType()) _originDatabase = std::dynamic_pointer_cast<T>(origin);
  }
  void LoadRemote() override;
  void ResolveDatabase();

  // The copy of the origin overwritten by the remote JSON, or null.
  std::shared_ptr<T> RemoteDatabase;

 protected:
  PlayerPrefString& PrefString() {
    if (!_playerPrefString) _playerPrefString.emplace(EnumName(remoteKey), "");
    return *_playerPrefString;
  }

  std::optional<PlayerPrefString> _playerPrefString;
  std::shared_ptr<T> _originDatabase;
};

}  // namespace oj

#include "kernel/data_asset_json.h"
#include "kernel/remote_config_controller.h"
#include "kernel/remote_config_helper.h"
#include "kernel/service_links.h"

namespace oj {

template <class T>
void BaseRemoteDatabase<T>::LoadRemote() {
  std::string key = EnumName(remoteKey);
  if (FireBaseLink::FireBaseRemoteReady) {
    auto* rc = SharedRemoteConfigController::Current();
    if (rc && rc->RemoteHasValue(key)) {
      std::string text = RemoteConfigHelper::GetValueString(key);
      if (text != PrefString().Value()) {
        PrefString().SetValue(text);
        ResolveDatabase();
      }
      if (!RemoteDatabase) ResolveDatabase();
    } else {
      Clear();
      RemoteDatabase = nullptr;
    }
    return;
  }
  if (PrefString().Exist())
    ResolveDatabase();
  else
    RemoteDatabase = nullptr;
}

template <class T>
void BaseRemoteDatabase<T>::ResolveDatabase() {
  if (!PrefString().Exist()) {
    RemoteDatabase = nullptr;
    return;
  }
  try {
    RemoteDatabase = _originDatabase ? std::dynamic_pointer_cast<T>(CopyDataAsset(*_originDatabase)) : nullptr;
    if (RemoteDatabase) OverwriteFromJson(*RemoteDatabase, PrefString().Value());
  } catch (const std::exception&) {
    // Remote text that does not read keeps the copy as far as it was read.
  }
}

}  // namespace oj
