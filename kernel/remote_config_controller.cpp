/*
 * Runs the remote-configuration cycle: defaults go to the client, a fetch starts, and its answer
 * comes back through FetchComplete. A successful fetch is activated first, and only then are the
 * preferences and by-level tables refreshed and AfterFetch run. The client and FetchStatus are
 * static and so shared by all components, while the list of defaults and the tables belong to one
 * component. Awake asks the engine for ServicePump, whose input step polls the client.
 */
#include "kernel/remote_config_controller.h"

#include <cmath>
#include <ctime>

#include "engine/core/app_events.h"
#include "engine/core/log.h"
#include "kernel/kernel.h"
#include "kernel/network.h"
#include "kernel/remote_config_helper.h"
#include "kernel/service_links.h"
#include "kernel/service_settings.h"
#include "kernel/ui_debug_log.h"
#include "platform/services/local_remote_config.h"

namespace oj {
namespace {

std::shared_ptr<platform::RemoteConfigClient>& ClientSlot() {
  static std::shared_ptr<platform::RemoteConfigClient> client;
  return client;
}

// Formats in UTC whatever the local time zone, and cuts off fractions: 86400.9 gives "1970-01-02
// 00:00:00".
std::string UtcText(double epochSeconds) {
  std::time_t t = static_cast<std::time_t>(epochSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

}  // namespace

// ---- Shared part --------------------------------------------------------------------------------

platform::RemoteConfigClient& SharedRemoteConfigController::firebaseRemote() {
  // The settings and the HTTP client are read once, when the slot is empty. Call SetHttpClient
  // before the first use, since a client installed later does not reach a remote client already
  // made.
  auto& slot = ClientSlot();
  if (!slot) {
    platform::LocalRemoteConfigOptions o;
    const std::string& folder = ServiceSettings::dataFolder();
    o.source = ServiceSettings::Text("remoteConfig");
    bool isUrl = o.source.rfind("http://", 0) == 0 || o.source.rfind("https://", 0) == 0;
    // Only a relative path is joined to the data folder: "rc.json" with folder "/data" becomes
    // "/data/rc.json". URLs, absolute paths and an empty source stay as they are.
    if (!o.source.empty() && !isUrl && o.source[0] != '/' && !folder.empty()) o.source = folder + "/" + o.source;
    if (!folder.empty()) o.cacheFile = folder + "/remote_config.json";
    o.http = Network::Http();
    slot = std::make_shared<platform::LocalRemoteConfig>(std::move(o));
  }
  return *slot;
}

platform::RemoteConfigClient* SharedRemoteConfigController::ClientIfMade() { return ClientSlot().get(); }

void SharedRemoteConfigController::SetClient(std::shared_ptr<platform::RemoteConfigClient> client) {
  ClientSlot() = std::move(client);
}

SharedRemoteConfigController* SharedRemoteConfigController::Current() {
  if (auto* fb = Kernel::FindLink<FireBaseLink>())
    if (auto* rc = fb->RemoteConfig()) return rc;
  // Null when no component has woken or the last one to wake is gone, so callers must test the
  // result.
  return last_;
}

void SharedRemoteConfigController::ResetForNewRun() {
  FetchStatus = ConfigFetchStatus::NotStarted;
  OnInitialized = BooleanAction();
  FireBaseLink::FireBaseRemoteReady = false;
  // With the slot empty, the next firebaseRemote() call builds a new client from the settings.
  SetClient(nullptr);
}

void SharedRemoteConfigController::Awake() {
  last_ = this;
  engine().system<ServicePump>();
}

void SharedRemoteConfigController::OnDestroy() {
  // An older component that is destroyed must not unset a newer one that has since taken the
  // place.
  if (last_ == this) last_ = nullptr;
}

const std::vector<std::shared_ptr<BaseRemoteConfigDefault>>& SharedRemoteConfigController::AllDefaultConfigs() {
  // The list is built once from copies, so entries added or edited after the first call are not
  // seen.
  if (_allDefaultConfigs) return *_allDefaultConfigs;
  auto& all = _allDefaultConfigs.emplace();
  for (auto& e : defaultConfigs) all.push_back(std::make_shared<RemoteConfigDefaultByKey>(e));
  if (defaultRemoteDatabase) {
    for (auto& e : defaultRemoteDatabase->defaultConfigs) {
      // The component's own entry wins over a database entry with the same key, which is left out.
      // Entries of defaultConfigs2 are not compared this way.
      bool mine = false;
      for (auto& c : defaultConfigs) mine = mine || c.key == e.key;
      if (!mine) all.push_back(std::make_shared<RemoteConfigDefaultByKey>(e));
    }
  }
  for (auto& e : defaultConfigs2)
    if (e.dataType != DataType::Json || e.jsonTextAsset)
      all.push_back(std::make_shared<RemoteConfigDefaultByString>(e));
  return all;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(RemoteConfigKey key, bool log) {
  std::string name = EnumName(key);
  for (auto& e : AllDefaultConfigs())
    if (e->GetKey() == name) return e.get();
  if (log)
    UIDebugLog::LogWarning("not found remote config " + name +
                           "(so it  also cannot  receive playerpref value from remote, please set it)");
  return nullptr;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(const std::string& key) {
  for (auto& e : AllDefaultConfigs())
    if (e->GetKey() == key) return e.get();
  // Finds the Json entries without a text asset, which AllDefaultConfigs leaves out.
  for (auto& e : defaultConfigs2)
    if (e.key == key) return &e;
  UIDebugLog::LogWarning("not found remote config " + key);
  return nullptr;
}

FireBaseDefaultSetting& SharedRemoteConfigController::setting() {
  // Components without a database share this one object, so a change made through the reference
  // shows in all of them.
  static FireBaseDefaultSetting fallback;
  return defaultRemoteDatabase ? defaultRemoteDatabase->setting : fallback;
}

bool SharedRemoteConfigController::RemoteHasValue(const std::string& key) const {
  // Before a fetch has ended, the status test answers alone and the client is not even created. An
  // empty text counts as no value.
  return Fetched() && !firebaseRemote().GetString(key).empty();
}

ConfigValue SharedRemoteConfigController::GetValue(RemoteConfigKey key) const {
  // An early call is only logged; the read below still takes place.
  if (!Fetched()) LogError("don't call if not initialized'");
  return GetValue(EnumName(key));
}

ConfigValue SharedRemoteConfigController::GetValue(const std::string& key) const {
  return ConfigValue{firebaseRemote().GetString(key)};
}

// ---- By-level values ----------------------------------------------------------------------------

void SharedRemoteConfigController::ResolveDataByLevel(const std::vector<RemoteConfigKey>& intKeys,
                                                      const std::vector<RemoteConfigKey>& stringKeys) {
  // One bad key must not stop the others, so each failure is reported with the key's raw text and
  // the loop goes on.
  auto failed = [](RemoteConfigKey key, const std::exception& e) {
    if (auto* fb = Kernel::FindLink<FireBaseLink>()) fb->ReportNonFatal(e.what());
    LogError(e.what());
    LogError(EnumName(key) + ":" + RemoteConfigHelper::GetValueString(key, false));
  };
  // Replaces the earlier tables, so pointers obtained from GetIntCollectionByKey must not be kept
  // across a fetch.
  auto& ints = listIntCollection.emplace();
  for (RemoteConfigKey key : intKeys) {
    ints.emplace_back(key);
    try {
      ints.back().Load();
    } catch (const std::exception& e) {
      // The entry stays in the list but holds no half-loaded data.
      ints.back().data.reset();
      failed(key, e);
    }
  }
  auto& texts = listStringCollection.emplace();
  for (RemoteConfigKey key : stringKeys) {
    texts.emplace_back(key);
    try {
      texts.back().Load();
    } catch (const std::exception& e) {
      texts.back().data.reset();
      failed(key, e);
    }
  }
}

const IntByLevelCollectionRemote* SharedRemoteConfigController::GetIntCollectionByKey(RemoteConfigKey key) const {
  if (!listIntCollection) return nullptr;
  for (auto& c : *listIntCollection)
    if (c.key == key) return &c;
  return nullptr;
}

const StringByLevelCollectionRemote* SharedRemoteConfigController::GetStringCollectionByKey(RemoteConfigKey key) const {
  if (!listStringCollection) return nullptr;
  for (auto& c : *listStringCollection)
    if (c.key == key) return &c;
  return nullptr;
}

int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int level, int defaultValue) const {
  auto* c = GetIntCollectionByKey(collectionKey);
  // Null means that the tables are not resolved yet or that the key was not among the listed ones.
  if (!c) return defaultValue;
  return ValueByLevel(
      c->data, [level] { return level; }, defaultValue);
}

int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int defaultValue) const {
  auto* c = GetIntCollectionByKey(collectionKey);
  if (!c) return defaultValue;
  return ValueByLevel(
      c->data, [] { return FireBaseLink::UserPropertyLevel(); }, defaultValue);
}

std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int level,
                                                          const std::string& defaultValue) const {
  auto* c = GetStringCollectionByKey(collectionKey);
  if (!c) return defaultValue;
  return ValueByLevel(
      c->data, [level] { return level; }, defaultValue);
}

std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey,
                                                          const std::string& defaultValue) const {
  auto* c = GetStringCollectionByKey(collectionKey);
  if (!c) return defaultValue;
  return ValueByLevel(
      c->data, [] { return FireBaseLink::UserPropertyLevel(); }, defaultValue);
}

// ---- The fetch cycle ----------------------------------------------------------------------------

void RemoteConfigController::Awake() {
  // The base step must run too: it registers this component for Current() and asks for the pump.
  SharedRemoteConfigController::Awake();
  AppEvents::pause.Connect(this, [this](bool paused) { OnApplicationPause(paused); });
}

void RemoteConfigController::SetDefaults(const std::map<std::string, platform::RemoteDefault>* injectDict) {
  std::map<std::string, platform::RemoteDefault> map;
  // Injected entries go in first, so a default entry with the same key counts as the duplicate.
  if (injectDict) map = *injectDict;
  const auto& all = AllDefaultConfigs();
  for (size_t i = 0; i < all.size(); ++i) {
    const BaseRemoteConfigDefault& e = *all[i];
    std::string key = e.GetKey();
    if (map.count(key)) {
      LogError("duplicate key " + key + " at " + std::to_string(i));
      // The client gets the map only after the whole loop, so an error here hands over nothing
      // rather than a part.
      return;
    }
    switch (e.dataType) {
      case DataType::String:
        map[key] = e.defaultString;
        break;
      case DataType::Int:
        map[key] = std::int64_t{e.defaultInt};
        break;
      case DataType::Float:
        map[key] = static_cast<double>(e.defaultFloat);
        break;
      case DataType::Boolean:
        map[key] = e.defaultBoolean;
        break;
      case DataType::Json:
        // An entry without its text asset has no in-app default to hand over.
        if (e.jsonTextAsset) map[key] = e.jsonTextAsset->text;
        break;
      default:
        LogError("remote default " + key + ": the type " + EnumName(e.dataType) + " is not supported");
        return;
    }
  }
  firebaseRemote().SetDefaults(std::move(map));
}

void RemoteConfigController::InitRemoteConfig(const std::map<std::string, platform::RemoteDefault>* defaultConfig) {
  // Defaults come before the fetch. The fetch starts even when the hand-over stopped on an error.
  SetDefaults(defaultConfig);
  FetchDataAsync(true);
}

void RemoteConfigController::FetchDataAsync(bool first) {
  // A refetch after a success leaves the status alone, so the getters keep answering from the held
  // values while it runs.
  if (first) FetchStatus = ConfigFetchStatus::Fetching;
  // The component holds the only lasting owner of alive_, so this pointer expires with it and a
  // late answer never touches a destroyed object.
  std::weak_ptr<bool> alive = alive_;
  firebaseRemote().Fetch(0, [this, alive](platform::FetchTaskResult r) {
    if (!alive.expired()) FetchComplete(r);
  });
}

void RemoteConfigController::FetchComplete(platform::FetchTaskResult result) {
  auto& client = firebaseRemote();
  switch (result) {
    // Leaves FetchStatus as it was: a cancelled first fetch stays at Fetching, a cancelled refetch
    // stays at its earlier result.
    case platform::FetchTaskResult::Canceled:
      Log("Fetch canceled.");
      break;
    case platform::FetchTaskResult::Faulted:
      Log("Fetch encountered an error.");
      if (!client.LastFetchError().empty()) LogWarning("Remote config: " + client.LastFetchError());
      // Fetched() accepts this status as well, so after a failure the getters read whatever the
      // client holds.
      FetchStatus = ConfigFetchStatus::FetchedFail;
      break;
    case platform::FetchTaskResult::Completed:
      Log("Fetch completed successfully!");
      FetchStatus = ConfigFetchStatus::Fetched;
      break;
  }
  platform::LastFetchInfo info = client.Info();
  // The result above sets the status; the client's own record of the last fetch decides here
  // whether there is something to activate.
  switch (info.status) {
    case platform::LastFetchStatus::Pending:
      Log("Latest Fetch call still pending.");
      break;
    case platform::LastFetchStatus::Failure:
      if (info.reason == platform::FetchFailureReason::Throttled)
        Log("Fetch throttled until " + UtcText(info.throttledEndTime));
      else if (info.reason == platform::FetchFailureReason::Error)
        Log("Fetch failed for unknown reason");
      break;
    case platform::LastFetchStatus::Success: {
      // The mirrors, the forced-update check and the by-level tables read the new values, so they
      // wait for the activation to finish.
      std::weak_ptr<bool> alive = alive_;
      // The fetch time is copied into the callback because info is a local that may be gone by
      // then. Inside, the name hides the member fetchTime, which holds a bucket number.
      client.Activate([this, alive, fetchTime = info.fetchTime](bool) {
        if (alive.expired()) return;
        // Set before the notice, so OnInitialized listeners already see the flag. They run before
        // the preferences and tables are refreshed; code that needs those should wait for Ready.
        FireBaseLink::FireBaseRemoteReady = true;
        if (OnInitialized.HasSubscribers()) {
          OnInitialized.Invoke(true);
          OnInitialized.Destroy();
        }
        for (auto& e : AllDefaultConfigs()) {
          // Caught per entry, so one value that cannot be saved does not keep the rest from being
          // mirrored.
          try {
            e->SavePlayerPref();
          } catch (const std::exception& ex) {
            LogError(ex.what());
          }
        }
        Log("Remote data loaded and ready (last fetch time " + UtcText(fetchTime) + ").");
        if (defaultRemoteDatabase)
          ResolveDataByLevel(defaultRemoteDatabase->listIntCollectionKeys,
                             defaultRemoteDatabase->listStringCollectionKeys);
        else
          ResolveDataByLevel({}, {});
        AfterFetch();
      });
      // The callback runs AfterFetch itself once the tables are rebuilt; falling through would run
      // it twice.
      return;
    }
    case platform::LastFetchStatus::NoFetchYet:
      break;
  }
  AfterFetch();
}

void RemoteConfigController::AfterFetch() {
  // The argument is true after failed and cancelled fetches too, so listeners must look at
  // FetchStatus to learn the outcome.
  if (Ready.HasSubscribers()) Ready.Invoke(true);
  Kernel::LogAppFlyer("LaunchApp");
  Kernel::LogFirebase("app_loading");
}

void RemoteConfigController::OnApplicationPause(bool paused) {
  if (!paused) return;
  // Pauses at 250, 610, 850 and 905 s give buckets 0, 2, 2 and 3. Only 610 and 905 refetch, since
  // fetchTime starts at 0 and the bucket must be greater.
  int bucket = static_cast<int>(std::floor(engine().time().realTime / kRefetchBucketSeconds));
  if (bucket <= fetchTime) return;
  fetchTime = bucket;
  // Until a fetch has been activated, each retry counts as a first one and sets the status back to
  // Fetching.
  FetchDataAsync(!FireBaseLink::FireBaseRemoteReady);
}

}  // namespace oj
