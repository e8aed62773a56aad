/*
 * Fetches the remote level bundle chosen by a remote-config descriptor. Start waits for remote
 * config, GetRemoteData parses the descriptor and decides whether this player should get the
 * bundle, and Download takes it from the disk cache or the network. The paths that end without a
 * bundle still call SetInitialized(true), so whoever waits for this service is not held up by a
 * bad descriptor or a failed request. The stored descriptor, the last bundle id and the log flag
 * carry state between runs.
 */
#include "kernel/download_level_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "kernel/kernel.h"
#include "kernel/log_parameter_retriever.h"
#include "kernel/network.h"
#include "kernel/remote_config_helper.h"
#include "kernel/service_links.h"
#include "kernel/service_settings.h"
#include "platform/storage/bounded_json.h"
#include "platform/storage/digest.h"
#include "platform/storage/file_io.h"

namespace oj {
namespace {

// While this key exists, download phases are not reported.
constexpr const char* kLogKey = "DOWN_LOAD_LEVEL_LOG";
constexpr int kAllLevelsEnd = 999999;
constexpr std::size_t kMaxBundleBytes = 32u << 20;

int StrictInt(const std::string& s) {
  // Nine digits at most keep std::stoi within int; signs, spaces and file extensions are refused.
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
    throw std::runtime_error("'" + s + "' is not a level number");
  return std::stoi(s);
}

}  // namespace

// The url is required, whereas an order that is missing or not a 32-bit integer leaves the default
// in place.
LevelRemoteConfigData LevelRemoteConfigData::Parse(const std::string& text) {
  auto parsed = platform::ParseBoundedJson(text, nullptr, {RemoteConfigHelper::kMaxValueBytes, 16});
  if (!parsed || !parsed->is_object()) throw std::runtime_error("the descriptor is not a JSON object");
  const nlohmann::json& j = *parsed;
  auto url = j.find("url");
  if (url == j.end() || !url->is_string() || url->get<std::string>().empty())
    throw std::runtime_error("the descriptor has no url");
  LevelRemoteConfigData d;
  d.url = url->get<std::string>();
  if (auto o = j.find("order"); o != j.end())
    if (auto order = platform::JsonInt32(*o)) d.order = *order;
  d.ParseData();
  return d;
}

// The level range comes from the last part of the url: "maps_10_50" gives levels 10 to 50, and
// "maps_AllLevel" gives 1 to 999999 with allLevels set. A name without two numeric pieces at its
// end throws.
void LevelRemoteConfigData::ParseData() {
  size_t slash = url.rfind('/');
  id = slash == std::string::npos ? url : url.substr(slash + 1);
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t u = id.find('_', start);
    pieces.push_back(id.substr(start, u == std::string::npos ? std::string::npos : u - start));
    if (u == std::string::npos) break;
    start = u + 1;
  }
  std::string last = pieces.back();
  // The unsigned char parameter matters, since tolower is undefined for negative char values.
  std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::tolower(c); });
  if (last == "alllevel") {
    levelStart = 1;
    levelEnd = kAllLevelsEnd;
    allLevels = true;
    return;
  }
  if (pieces.size() < 2) throw std::runtime_error("the bundle name '" + id + "' gives no level range");
  levelStart = StrictInt(pieces[pieces.size() - 2]);
  levelEnd = StrictInt(pieces.back());
  allLevels = false;
}

PlayerPrefString& DownloadLevelManager::lastId() {
  static PlayerPrefString id("LAST_REMOTE_LEVEL_DATA_ID", "");
  return id;
}

// Returns an empty path when there is no data folder, which Download takes as having no cache to
// read or write.
std::string DownloadLevelManager::CacheFileFor(const std::string& id) {
  const std::string& folder = ServiceSettings::dataFolder();
  if (folder.empty()) return {};
  // 128 bits of the digest: the same id always maps to the same file, a new id to a new one.
  return folder + "/level_bundles/" + platform::Sha256Hex(id).substr(0, 32) + ".bundle";
}

// Must come before GetRemoteData, which dereferences this value.
void DownloadLevelManager::Awake() { cachedRemoteValue.emplace("CACHED_REMOTE_VALUE", ""); }

void DownloadLevelManager::Start() { Run(WaitForRemote()); }

Routine DownloadLevelManager::WaitForRemote() {
  float t = 0;
  // The wait is capped, so start-up goes on with whatever value remote config then gives.
  while (!FireBaseLink::FireBaseRemoteReady && t < kRemoteWaitSeconds) {
    co_await NextFrame();
    t += time().delta;
  }
  // A negative level means the player's level is looked up later, if the range check needs it.
  GetRemoteData(-1);
}

void DownloadLevelManager::GetRemoteData(int currentLevel) {
  std::string text = RemoteConfigHelper::GetValueString(RemoteConfigKey::remote_level_data, true);
  // The stored descriptor is used when offline; an empty value with a connection means that no
  // bundle is assigned.
  if (text.empty() && !Kernel::IsInternetConnection()) text = cachedRemoteValue->Value();
  if (text.empty()) {
    outOfSegment = true;
    SetInitialized(true);
    return;
  }
  // Parsed before anything is stored, so a bad descriptor never replaces the good cached one.
  try {
    levelRemoteConfigData = LevelRemoteConfigData::Parse(text);
  } catch (const std::exception& e) {
    LogError(std::string("DownloadLevelManager: remote_level_data is unusable: ") + e.what());
    outOfSegment = true;
    SetInitialized(true);
    return;
  }
  if (text != cachedRemoteValue->Value()) {
    cachedRemoteValue->SetValue(text);
    // A changed descriptor clears the flag, so the phases of the new download are reported again.
    if (Prefs::HasKey(kLogKey)) Prefs::DeleteKey(kLogKey);
  }
  const std::string last = lastId().Value();
  // The range check is skipped for an all-levels bundle and for one already obtained, so a player
  // who has moved past its first level keeps it. Otherwise, with a range starting at 10, a player
  // on level 12 is out of segment, while one on level 10 or below still gets it.
  if ((last.empty() || last != levelRemoteConfigData.id) && !levelRemoteConfigData.allLevels) {
    if (currentLevel < 0) currentLevel = DummyLogParameterValueRetriever::UserPropertyLevel();
    if (levelRemoteConfigData.levelStart < currentLevel) {
      outOfSegment = true;
      SetInitialized(true);
    }
  }
  if (!outOfSegment) Run(Download());
}

Routine DownloadLevelManager::Download() {
  downloading_ = true;
  Log("DownloadLevelManager: start load remote level data");
  // Copied, so the cache file, the stored id and the log entries agree even if the descriptor is
  // replaced while this routine is suspended.
  const std::string id = levelRemoteConfigData.id;
  const std::string cacheFile = CacheFileFor(id);
  LogDownLoadPhase("start", id);

  std::optional<LevelBundle> bundle;
  std::string error;
  if (!cacheFile.empty())
    if (auto cached = platform::ReadFile(cacheFile, kMaxBundleBytes)) {
      // A cached bundle that parses skips the network but still takes the success path below,
      // including its delay and report.
      bundle = LevelBundle::Parse(*cached, &error);
      if (!bundle) LogWarning("DownloadLevelManager: the cached bundle is damaged (" + error + "); downloading again");
    }
  if (!bundle) {
    platform::HttpClient* http = Network::Http();
    if (!http) {
      error = "no HTTP client";
    } else {
      bool done = false;
      platform::HttpResponse response;
      platform::HttpRequest request;
      request.url = levelRemoteConfigData.url;
      request.maxBytes = kMaxBundleBytes;
      // The callback writes to locals of this routine by reference. This token dies with them, so
      // a late response finds the weak pointer expired and touches nothing.
      auto alive = std::make_shared<bool>(true);
      std::weak_ptr<bool> weak = alive;
      platform::HttpRequestId rid = http->Get(request, [&, weak](const platform::HttpResponse& r) {
        if (weak.expired()) return;
        response = r;
        done = true;
      });
      // Cancels the request if the routine is destroyed while waiting. It compares the client
      // first, because the one that issued the id may have been replaced by then.
      struct CancelOnStop {
        platform::HttpClient* http;
        platform::HttpRequestId id;
        const bool& done;
        ~CancelOnStop() {
          if (!done && Network::Http() == http) http->Cancel(id);
        }
      } cancel{http, rid, done};
      co_await Until([&] { return done; });
      if (!response.ok) {
        error = response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error;
      } else if ((bundle = LevelBundle::Parse(response.body, &error))) {
        // Saved after the body has parsed, so a broken download does not enter the cache. A failed
        // save costs a new download next time, not this bundle.
        if (!cacheFile.empty() && platform::EnsureDirectory(ServiceSettings::dataFolder() + "/level_bundles")) {
          auto saved = platform::SaveFileAtomically(cacheFile, response.body);
          if (!saved.ok) LogWarning("DownloadLevelManager: the bundle was not cached: " + saved.error);
        }
      }
    }
  }

  if (!bundle) {
    Log("DownloadLevelManager: request fail!!");
    LogWarning("DownloadLevelManager: " + error);
    LogDownLoadPhase("failed", id);
    // The log flag is not set on failure, so a later attempt can report its phases again.
    SetInitialized(true);
    downloading_ = false;
    co_return;
  }
  Log("DownloadLevelManager: download success!");
  assetBundle = std::move(bundle);
  // Remembered so that GetRemoteData does not apply the range check to this bundle on later runs.
  lastId().SetValue(id);
  co_await Seconds(kAfterDownloadSeconds);
  SetInitialized(true);
  LogDownLoadPhase("success", id);
  // Set after the success report, which LogDownLoadPhase would otherwise suppress.
  Prefs::SetInt(kLogKey, 1);
  downloading_ = false;
}

// Reports a phase through the link if one is installed; once a download has succeeded, it stays
// silent until the descriptor changes.
void DownloadLevelManager::LogDownLoadPhase(const std::string& phase, const std::string& map_id) {
  if (Prefs::HasKey(kLogKey)) return;
  if (RecordLinks::postDownloadLevelData) RecordLinks::postDownloadLevelData(phase, map_id);
}

}  // namespace oj
