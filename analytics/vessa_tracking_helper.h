#pragma once
// The queue of records waiting for the analytics platform, the ad network's name as reports send
// it, and the two cross-promotion calls of the attribution platform.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/analytic_enums.h"
#include "platform/services/attribution_sdk.h"

namespace oj {

class BaseVessaAnalyticLog;

struct VessaTrackingHelper {
  static inline std::vector<std::shared_ptr<BaseVessaAnalyticLog>> NotReadyQueues;
  // Posts every queued record when the platform is ready; false (queue kept) otherwise.
  static bool TryToPostQueues();

  // Ordered: the first key found in a network name wins.
  static const std::vector<std::pair<std::string, std::string>>& mediationDict();
  static std::string GetNetworkName(const std::string& fullNetworkName, AdsPlatform platform);
  static std::optional<std::string> FindNetworkName(const std::string& splitLower);
  static std::string GetDefault(AdsPlatform platform);

  static void CrossAppPromotionClick(const std::string& appId, const std::string& campaign,
                                     const platform::TextPairs& parameters, bool go);
  static void CrossAppPromotionImpression(const std::string& promotedAppID, const std::string& campaign,
                                          const platform::TextPairs& parameters);
};

}  // namespace oj
