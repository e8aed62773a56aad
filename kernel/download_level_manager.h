#pragma once
// Remote level data: the remote value remote_level_data names a level bundle by URL. The service
// decides whether this player should get it, downloads it (or takes it from the device's cache,
// kept under a name made from a digest of its id, never from remote text), remembers which
// bundle it holds, and offers a typed read of the JSON texts inside with a fall-back to data
// supplied by the caller. It posts a record for each download phase until a download of the
// current descriptor has succeeded once.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "kernel/base_service.h"
#include "kernel/level_bundle.h"
#include "kernel/player_prefs.h"
#include "platform/storage/bounded_json.h"

namespace oj {

// The descriptor of remote_level_data.
struct LevelRemoteConfigData {
  std::string url;         // the bundle's address; the only member that must be present
  std::string id;          // the URL's last segment
  int order = 0;           // carried; nothing reads it
  int levelStart = 0;      // first level the data is meant for, from the id
  int levelEnd = 0;        // last level, from the id; nothing reads it
  bool allLevels = false;  // the id ends in "alllevel": meant for every player

  // Reads the JSON and derives id and levels; throws std::runtime_error on bad text.
  static LevelRemoteConfigData Parse(const std::string& json);
  // Derives id, levelStart and levelEnd from the URL.
  void ParseData();
};

// Concrete types that downloaded JSON may name ("$type") where T is asked for. Only the
// subtypes registered for T are made; any other name is a read error.
template <class T>
class JsonSubtypes {
 public:
  template <class U>
  static void Register(const std::string& name) {
    static_assert(std::is_base_of_v<T, U>, "a subtype must derive from T");
    Makers()[name] = [](const nlohmann::json& j) {
      auto u = std::make_shared<U>();
      j.get_to(*u);
      return std::shared_ptr<T>(u);
    };
  }
  static std::shared_ptr<T> Read(const nlohmann::json& j) {
    if (j.is_object())
      if (auto it = j.find("$type"); it != j.end()) {
        if (!it->is_string()) throw std::runtime_error("\"$type\" is not a text");
        auto m = Makers().find(it->get<std::string>());
        if (m == Makers().end())
          throw std::runtime_error("\"" + it->get<std::string>() + "\" is not a known type here");
        return m->second(j);
      }
    if constexpr (std::is_abstract_v<T>) {
      throw std::runtime_error("the data names no concrete type");
    } else {
      auto t = std::make_shared<T>();
      j.get_to(*t);
      return t;
    }
  }

 private:
  using Maker = std::function<std::shared_ptr<T>(const nlohmann::json&)>;
  static std::map<std::string, Maker>& Makers() {
    static std::map<std::string, Maker> makers;
    return makers;
  }
};

template <class T>
using DefaultLoadDataRaw = std::function<std::shared_ptr<T>(const std::string& path)>;

class DownloadLevelManager : public BaseService {
 public:
  DESCRIBE(DownloadLevelManager, BaseService)

  DownloadLevelManager() { forceInitialized = true; }

  static inline std::string mapId;  // the id of the data last handed out by GetData

  // Decides and starts the download; -1 stands for the stored player level.
  void GetRemoteData(int currentLevel);
  // Reads the bundle's text asset as a T; when out of segment, without a bundle or without that
  // asset, the callback's value (or null). Throws on text that does not read as a T.
  template <class T>
  std::shared_ptr<T> GetData(const std::string& fileName, const DefaultLoadDataRaw<T>& defaultLoad = {});
  void LogDownLoadPhase(const std::string& phase, const std::string& map_id);
  // The cache file of a bundle id (a digest of the id under the data folder); empty without one.
  static std::string CacheFileFor(const std::string& id);

  LevelRemoteConfigData levelRemoteConfigData;
  std::optional<LevelBundle> assetBundle;
  bool outOfSegment = false;
  bool downloading() const { return downloading_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static constexpr float kRemoteWaitSeconds = 3;  // game time to wait for the remote configuration
  static constexpr float kAfterDownloadSeconds = 0.1f;
  static constexpr std::size_t kMaxAssetBytes = std::size_t{32} << 20;

  Routine WaitForRemote();
  Routine Download();
  static PlayerPrefString& lastId();

  std::optional<PlayerPrefString> cachedRemoteValue;
  bool downloading_ = false;
};

template <class T>
std::shared_ptr<T> DownloadLevelManager::GetData(const std::string& fileName,
                                                 const DefaultLoadDataRaw<T>& defaultLoad) {
  const std::string* text = assetBundle ? assetBundle->Text(fileName) : nullptr;
  if (outOfSegment || !text || text->empty()) {
    Log("DownloadLevelManager: default!!");
    mapId.clear();
    return defaultLoad ? defaultLoad(fileName) : nullptr;
  }
  // Downloaded text is read within limits; what the reader refuses is the reader's error.
  std::string error;
  auto parsed = platform::ParseBoundedJson(*text, &error, {kMaxAssetBytes, 64});
  if (!parsed) throw std::runtime_error("DownloadLevelManager: " + fileName + ": " + error);
  std::shared_ptr<T> result = JsonSubtypes<T>::Read(*parsed);
  mapId = result ? lastId().Value() : std::string();
  return result;
}

}  // namespace oj
