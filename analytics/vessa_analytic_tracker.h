#pragma once
// The records' ready flag, the placements of the last interstitial and rewarded requests, and
// paid-impression reporting with the player's accumulated ad revenue.
#include <string>

#include "analytics/analytic_enums.h"
#include "platform/services/attribution_sdk.h"

namespace oj {

struct VessaAnalyticTracker {
  // True once the analytics platform has started; only ever goes from false to true.
  static inline bool FirebaseReady = false;
  static inline std::string InterstitialLogName;
  static inline std::string RewardedLogPlacement;

  // The accumulated ad revenue (preference "sn_ltv_iaa"), in the revenue's currency units.
  static float sn_ltv_iaa();
  static void set_sn_ltv_iaa(float v);

  static void LogRevenue(AdsPlatform platform, const std::string& adapter, double revenue, const std::string& precision,
                         AdTypeLog adType, const std::string& fb_instance_id, const std::string& placement,
                         const std::string& currencyCode);
  static void LogFirebaseRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                 const std::string& precision, const std::string& adType,
                                 const std::string& fb_instance_id, const std::string& placement,
                                 const std::string& currencyCode);
  static void LogAppsFlyerAdRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                    const std::string& adType, const std::string& firebase_instance_id,
                                    const std::string& placement, const std::string& currencyCode);
  static platform::MediationNetwork GetNetworkType(AdsPlatform platform);

  // Clears the run's values (tests).
  static void ResetForNewRun();
};

}  // namespace oj
