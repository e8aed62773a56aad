/*
 * Starts the attribution SDK under a persistent user id and passes what it reports about the
 * install on to analytics. Register configures the SDK and names this object as its listener; the
 * conversion callback then starts a routine that waits for analytics before it logs anything. That
 * routine makes two outputs from the same data: one event per install, and a set of user
 * properties that is sent again when it differs from the last stored set. Preferences hold the id,
 * the event flag and that last set between runs.
 */
#include "analytics/app_flyer_controller.h"

#include <algorithm>
#include <chrono>
#include <random>

#include <nlohmann/json.hpp>

#include "analytics/fire_base_controller.h"
#include "analytics/vessa_analytic_tracker.h"
#include "engine/core/log.h"
#include "kernel/serialization_extensions.h"
#include "kernel/service_settings.h"
#include "kernel/ui_debug_log.h"
#include "platform/services/sdks.h"
#include "platform/storage/bounded_json.h"

namespace oj {
namespace {

constexpr float kFirebaseGrace = 3;      // seconds of game time after analytics is ready
constexpr float kInitializeDelay = 2;    // seconds of game time after the start
constexpr size_t kMaxValueLength = 100;  // longer values stay out of the conversion event
// Google Analytics for Firebase limits an event to 25 parameters and a parameter value to 100
// characters, hence these two bounds.
constexpr size_t kMaxParameters = 25;

std::mt19937& Rand() {
  static std::mt19937 rand{std::random_device{}()};
  return rand;
}

// Splits at every "_", "-" and " - ", keeping empty pieces.
std::vector<std::string> SplitCampaign(const std::string& v) {
  std::vector<std::string> out;
  std::string cur;
  for (size_t i = 0; i < v.size();) {
    // The three-character separator is tested first, while i is still on its leading space. "x -
    // y" thus gives "x" and "y"; splitting at the bare hyphen would leave "x " and " y". "a__b"
    // gives "a", "" and "b", and empty text gives one empty piece.
    if (v.compare(i, 3, " - ") == 0) {
      out.push_back(cur);
      cur.clear();
      i += 3;
    } else if (v[i] == '_' || v[i] == '-') {
      out.push_back(cur);
      cur.clear();
      ++i;
    } else {
      cur += v[i++];
    }
  }
  out.push_back(cur);
  return out;
}

// A string is taken as it is because dump() would put quotes around it; other values become their
// JSON text, such as 12 or true.
std::string ValueText(const nlohmann::ordered_json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

// ---- DictStringString2 ----

bool DictStringString2::Exist(const std::string& key) const {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string DictStringString2::Get(const std::string& key) const {
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return values[i];
  // The empty result looks the same as a stored empty value, so callers that must tell them apart
  // ask Exist first.
  LogError("not found");
  return {};
}

// Keeps keys unique and both lists equally long. A replaced value stays at its old position, so
// the order is that of first insertion, and GetString depends on it.
void DictStringString2::Set(const std::string& key, const std::string& value) {
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) {
      values[i] = value;
      return;
    }
  keys.push_back(key);
  values.push_back(value);
}

std::string DictStringString2::GetString() const {
  std::string s;
  for (size_t i = 0; i < keys.size(); ++i) s += (i ? "," : "") + keys[i] + ":" + values[i];
  return s;
}

// Order does not matter here, unlike in a comparison of GetString texts. With unique keys, equal
// counts and a match for each key of the other set are enough. Exist comes before Get so that a
// missing key does not log an error.
bool DictStringString2::Equal(const DictStringString2& other) const {
  if (Count() != other.Count()) return false;
  for (size_t i = 0; i < other.keys.size(); ++i)
    if (!Exist(other.keys[i]) || Get(other.keys[i]) != other.values[i]) return false;
  return true;
}

std::string DictStringString2::ToJson() const {
  nlohmann::ordered_json j;
  j["keys"] = keys;
  j["values"] = values;
  return j.dump();
}

DictStringString2 DictStringString2::FromJson(const std::string& text) {
  DictStringString2 d;
  auto j = platform::ParseBoundedJsonOrDiscarded(text);
  if (!j.is_object() || !j.contains("keys") || !j.contains("values") || !j["keys"].is_array() ||
      !j["values"].is_array() || j["keys"].size() != j["values"].size())
    return d;
  for (size_t i = 0; i < j["keys"].size(); ++i) {
    // One entry that is not text discards the whole set, so a caller gets either all pairs or
    // none.
    if (!j["keys"][i].is_string() || !j["values"][i].is_string()) return DictStringString2();
    d.keys.push_back(j["keys"][i].get<std::string>());
    d.values.push_back(j["values"][i].get<std::string>());
  }
  return d;
}

// ---- Ids and flags ----

std::string AppFlyerController::Util::_AutoId() {
  // Both bounds are inclusive, which makes 62 possible indexes; the alphabet must have at least
  // that many characters.
  std::uniform_int_distribution<int> pick(0, 61);
  std::string s;
  for (int i = 0; i < AUTO_ID_LENGTH; ++i) s += AUTO_ID_ALPHABET[pick(Rand())];
  return s;
}

// The result is the wall clock in milliseconds, a hyphen and the random part, as in
// "1700000000000-" followed by the letters of _AutoId.
std::string AppFlyerController::Util::generateVessaULKUserID() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  return std::to_string(ms.count()) + "-" + _AutoId();
}

// The id is made on the first read and stored, so later reads and later runs return the same one.
// An id stored earlier through SetCustomerUserId is kept.
std::string AppFlyerController::CustomerUserIdValue() {
  if (!Prefs::HasKey("CustomerUserId")) Prefs::SetString("CustomerUserId", Util::generateVessaULKUserID());
  return Prefs::GetString("CustomerUserId");
}
void AppFlyerController::SetCustomerUserId(const std::string& id) { Prefs::SetString("CustomerUserId", id); }
bool AppFlyerController::ConversionLogged() { return Prefs::GetInt("ConversionLogged", 0) == 1; }
void AppFlyerController::SetConversionLogged(bool on) { Prefs::SetInt("ConversionLogged", on ? 1 : 0); }
std::string AppFlyerController::GetUserIdStatic() { return platform::Sdks::Attribution().GetDeviceId(); }

// A lower number means the key is kept first when the event is cut to size. Full names are checked
// before prefixes: "af_ad" gives 0, "af_sub1" gives 1 through its prefix, and an unlisted key such
// as "af_c_id" gives 3.
int AppFlyerController::GetPrior(const std::string& key) {
  static const std::vector<std::string> p0 = {
      "ad_network",    "af_ad",      "af_ad_format", "af_ad_id",     "af_ad_type", "af_adset_id",
      "af_adset",      "af_cpi",     "af_status",    "af_user_id",   "campaign",   "campaign_id",
      "campaign_type", "click_time", "install_time", "media_source", "dma"};
  static const std::vector<std::string> p1 = {
      "af_sub", "iscache", "af_r", "is_universal_link", "af_click_lookback", "is_incentivized"};
  static const std::vector<std::string> p2 = {"clickid", "match_type", "is_branded_link", "http_referrer "};
  if (std::find(p0.begin(), p0.end(), key) != p0.end()) return 0;
  for (auto& prefix : p1)
    if (key.rfind(prefix, 0) == 0) return 1;
  if (std::find(p2.begin(), p2.end(), key) != p2.end()) return 2;
  return 3;
}

// ---- Start ----

void AppFlyerController::Register() {
  BaseService::Register();
  auto& sdk = platform::Sdks::Attribution();
  // The user id and the consent are set before Start so that the first launch the SDK reports
  // already carries them.
  sdk.SetCustomerUserId(CustomerUserIdValue());
  sdk.SetIsDebug(isDebug);
  std::string key = ServiceSettings::Text("attributionDevKey", devKey);
  std::string app = ServiceSettings::Text("attributionAppId", appID_GP);
  sdk.Init(TavikSerializationExtensions::RemoveWhiteSpace(key), TavikSerializationExtensions::RemoveWhiteSpace(app),
           this);
  sdk.SetConsentForGdprUser(true, true);
  sdk.Start();
  Invoke("Initialize", kInitializeDelay);
  Run(HandOverUserId());
}

void AppFlyerController::ReloadGdprConsent() {
  auto& sdk = platform::Sdks::Attribution();
  sdk.Stop(true);
  sdk.SetConsentForGdprUser(true, true);
  sdk.Start();
}

// Analytics and crash reports receive the same id as the attribution SDK, which lets their records
// be matched to one user.
Routine AppFlyerController::HandOverUserId() {
  co_await Until([] { return VessaAnalyticTracker::FirebaseReady; });
  co_await Seconds(kFirebaseGrace);
  platform::Sdks::Analytics().SetUserId(CustomerUserIdValue());
  platform::Sdks::CrashReports().SetUserId(CustomerUserIdValue());
}

// A map hands its pairs over sorted by key; callers that need their own order use the TextPairs
// overload.
void AppFlyerController::SendEvent(const std::string& eventName,
                                   const std::map<std::string, std::string>& eventValues) {
  SendEvent(eventName, platform::TextPairs(eventValues.begin(), eventValues.end()));
}

void AppFlyerController::SendEvent(const std::string& eventName, const platform::TextPairs& eventValues) {
  platform::Sdks::Attribution().SendEvent(eventName, eventValues);
}

// ---- Conversion data ----

void AppFlyerController::onConversionDataSuccess(const std::string& conversionData) {
  platform::Sdks::Attribution().SdkLog("didReceiveConversionData", conversionData);
  Log("tavik first conversionData: " + conversionData);
  Run(ConversionRoutine(conversionData));
}

// The text is taken by value because the routine outlives the callback: a reference could dangle
// after the first wait.
Routine AppFlyerController::ConversionRoutine(std::string conversionData) {
  co_await Until([] { return VessaAnalyticTracker::FirebaseReady; });
  co_await Seconds(kFirebaseGrace);
  Log("tavik: ConversionDataSuccess" + conversionData);
  // The ordered type keeps the keys as they were received. The stable sort and the later
  // comparison of texts both build on that order.
  auto obj = platform::ParseBoundedJsonOrDiscarded<nlohmann::ordered_json>(conversionData);
  if (!obj.is_object()) {
    LogError(gameObject().name() + " obj2 == null");
    co_return;
  }
  std::vector<Parameter> list;
  for (auto& [key, value] : obj.items()) {
    if (value.is_null()) continue;
    std::string v = ValueText(value);
    if (v.size() <= kMaxValueLength) list.emplace_back(key, v, GetPrior(key));
    // A campaign too long for the event is still split. "net_US-video_42" gives net, US, video and
    // 42, so ad_network is "net" and campaign_type, the last piece but one, is "video". Fewer than
    // three pieces add nothing.
    if (key == "campaign") {
      auto pieces = SplitCampaign(v);
      if (pieces.size() >= 3) {
        list.emplace_back("ad_network", pieces.front(), 0);
        list.emplace_back("campaign_type", pieces[pieces.size() - 2], 0);
      }
    }
  }
  // Sorting before the cut makes the least important keys drop out; within one priority the
  // received order decides.
  std::stable_sort(list.begin(), list.end(), [](const Parameter& a, const Parameter& b) { return a.order < b.order; });
  if (list.size() > kMaxParameters) list.erase(list.begin() + kMaxParameters, list.end());
  std::string logs;
  for (size_t i = 0; i < list.size(); ++i) logs += (i ? "," : "") + list[i].log;
  Log("tavik: " + logs);
  // The stored flag limits the event to one per install, while the user properties below are
  // checked on every delivery.
  if (!ConversionLogged()) {
    std::vector<platform::AnalyticsParam> params;
    for (auto& p : list) params.push_back(p.Param);
    platform::Sdks::Analytics().LogEvent("af_conversion_data", params);
    SetConversionLogged(true);
  }

  DictStringString2 set;
  for (auto& [key, value] : obj.items())
    if (std::find(_updateProperty.begin(), _updateProperty.end(), key) != _updateProperty.end())
      set.Set(key, value.is_null() ? "null" : ValueText(value));
  // af_c_id is used when the data has no campaign_id key at all; a campaign_id that is present but
  // null still counts as present.
  if (!obj.contains("campaign_id"))
    for (auto& [key, value] : obj.items())
      if (key == "af_c_id") set.Set(key, value.is_null() ? "null" : ValueText(value));

  std::string lastText = Prefs::GetString("last_conversation_set_user_property");
  bool hasLast = !lastText.empty();
  DictStringString2 last = hasLast ? DictStringString2::FromJson(lastText) : DictStringString2();
  UIDebugLog::Log("tavik setDict " + set.GetString(), false, LogType::Service);
  if (hasLast) UIDebugLog::Log("tavik last = " + last.GetString(), false, LogType::Service);
  // The texts are compared, so the same pairs in another order count as a change. A stored text
  // that cannot be parsed yields an empty set and also leads to a new update.
  if (set.Count() == 0 || (hasLast && last.Count() > 0 && last.GetString() == set.GetString())) {
    UIDebugLog::Log("tavik no conversation data changed", false, LogType::Service);
    co_return;
  }
  UIDebugLog::Log("tavik ConversionDataSuccess set user property", false, LogType::Service);
  platform::Sdks::Analytics().LogEvent("sdk_tracking",
                                       {{"data", std::string("af_conversion_data")}, {"type", std::string("update")}});
  // Stored as JSON so that the next delivery can rebuild the set and compare against it.
  Prefs::SetString("last_conversation_set_user_property", set.ToJson());
  for (size_t i = 0; i < set.keys.size(); ++i) platform::Sdks::Analytics().SetUserProperty(set.keys[i], set.values[i]);
}

void AppFlyerController::onConversionDataFail(const std::string& error) {
  platform::Sdks::Attribution().SdkLog("didReceiveConversionDataWithError", error);
}
void AppFlyerController::onAppOpenAttribution(const std::string& attributionData) {
  platform::Sdks::Attribution().SdkLog("onAppOpenAttribution", attributionData);
}
void AppFlyerController::onAppOpenAttributionFailure(const std::string& error) {
  platform::Sdks::Attribution().SdkLog("onAppOpenAttributionFailure", error);
}

}  // namespace oj
