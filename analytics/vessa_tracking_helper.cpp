/*
 * Holds analytics records until Firebase is ready, maps ad network names to a fixed set, and hands
 * cross-promotion events to the attribution SDK. A network name is cut to its last dotted part,
 * lowercased and searched for known keys; when nothing matches, the mediation platform decides the
 * name.
 */
#include "analytics/vessa_tracking_helper.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "analytics/base_vessa_analytic_log.h"
#include "analytics/vessa_analytic_tracker.h"
#include "engine/core/log.h"
#include "platform/services/sdks.h"

namespace oj {

bool VessaTrackingHelper::TryToPostQueues() {
  if (!VessaAnalyticTracker::FirebaseReady) return false;
  // The queue is taken out before posting, so a record that queues itself again lands in the
  // emptied member and not in the list being walked.
  auto queue = std::move(NotReadyQueues);
  // A moved-from container has unspecified contents, so it is emptied explicitly.
  NotReadyQueues.clear();
  for (auto& record : queue) record->Post(record->PostAf, 0);
  return true;
}

const std::vector<std::pair<std::string, std::string>>& VessaTrackingHelper::mediationDict() {
  // The first key contained in the name wins, so order matters: "google" stands last, letting
  // googleadmanager and admob match first. Keys must be lower case, as the searched text is.
  static const std::vector<std::pair<std::string, std::string>> table = {
      {"googleadmanager", "googleadmanager"},
      {"admob", "admob"},
      {"applovin", "applovinmax"},
      {"max", "applovinmax"},
      {"fyber", "fyber"},
      {"appodeal", "appodeal"},
      {"inmobi", "inmobi"},
      {"vungle", "vungle"},
      {"admost", "admost"},
      {"topon", "topon"},
      {"tradplus", "tradplus"},
      {"chartboost", "chartboost"},
      {"facebook", "facebook"},
      {"meta", "facebook"},
      {"mintegral", "mintegral"},
      {"mtg", "mintegral"},
      {"ironsource", "ironsource"},
      {"gameengineads", "gameengineads"},
      {"pangle", "pangle"},
      {"bytedance", "bytedance"},
      {"bidmachine", "bidmachine"},
      {"liftoff", "liftoff"},
      {"mytarget", "mytarget"},
      {"smaato", "smaato"},
      {"tapjoy", "tapjoy"},
      {"verve", "verve"},
      {"yahoo", "yahoo"},
      {"yandex", "yandex"},
      {"google", "admob"},
  };
  return table;
}

std::optional<std::string> VessaTrackingHelper::FindNetworkName(const std::string& splitLower) {
  for (auto& [key, value] : mediationDict())
    if (splitLower.find(key) != std::string::npos) return value;
  return std::nullopt;
}

std::string VessaTrackingHelper::GetDefault(AdsPlatform platform) {
  switch (platform) {
    case AdsPlatform::ironsource:
      return "ironsource";
    case AdsPlatform::googleadmob:
      return "admob";
    case AdsPlatform::applovinmax:
      return "applovinmax";
  }
  // Reached only by a value outside the three enumerators.
  throw std::out_of_range("platform");
}

std::string VessaTrackingHelper::GetNetworkName(const std::string& fullNetworkName, AdsPlatform platform) {
  if (!fullNetworkName.empty()) {
    // "ads.Meta" becomes "meta" and returns "facebook". A name without a dot is used whole; one
    // ending in a dot leaves an empty part, which matches no key and falls through to the platform
    // default.
    std::string last =
        fullNetworkName.substr(fullNetworkName.rfind('.') == std::string::npos ? 0 : fullNetworkName.rfind('.') + 1);
    // The unsigned char parameter matters, because tolower is undefined for negative char values.
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::tolower(c); });
    if (auto found = FindNetworkName(last)) return *found;
  }
  return GetDefault(platform);
}

void VessaTrackingHelper::CrossAppPromotionClick(const std::string& appId, const std::string& campaign,
                                                 const platform::TextPairs& parameters, bool go) {
  platform::Sdks::Attribution().AttributeAndOpenStore(appId, campaign, parameters, go);
  // Written after the SDK call returns, so the line is missing if that call throws.
  Log("AppsFlyer.attributeAndOpenStore(appId,campaign,parameters,go)");
}

void VessaTrackingHelper::CrossAppPromotionImpression(const std::string& promotedAppID, const std::string& campaign,
                                                      const platform::TextPairs& parameters) {
  platform::Sdks::Attribution().RecordCrossPromoteImpression(promotedAppID, campaign, parameters);
}

}  // namespace oj
