/*
 * Reports the revenue of a paid ad impression to the analytics and attribution platforms, then
 * adds it to a running total kept in preferences. The ready flag holds back only the analytics
 * events; attribution and the total go ahead without it. When the total changes enough, it is also
 * sent as a user property.
 */
#include "analytics/vessa_analytic_tracker.h"

#include <cmath>
#include <stdexcept>

#include "analytics/fire_base_controller.h"
#include "analytics/log_parameter.h"
#include "analytics/vessa_tracking_helper.h"
#include "engine/core/prefs.h"
#include "kernel/ui_debug_log.h"
#include "platform/services/sdks.h"

namespace oj {

float VessaAnalyticTracker::sn_ltv_iaa() { return Prefs::GetFloat("sn_ltv_iaa", 0); }

// The difference is taken as an absolute value, so a lower total is stored and reported like a
// higher one.
void VessaAnalyticTracker::set_sn_ltv_iaa(float v) {
  // Changes of at most a ten-thousandth are neither stored nor reported.
  if (std::fabs(sn_ltv_iaa() - v) <= 0.0001f) return;
  FireBaseController::SetUserPropertyGuarded("sn_ltv_iaa", FloatText(v));
  Prefs::SetFloat("sn_ltv_iaa", v);
}

// These values are static and would otherwise carry over into the next run. The queue of records
// held by the tracking helper is emptied too, while the stored revenue total is left alone.
void VessaAnalyticTracker::ResetForNewRun() {
  FirebaseReady = false;
  InterstitialLogName.clear();
  RewardedLogPlacement.clear();
  VessaTrackingHelper::NotReadyQueues.clear();
}

platform::MediationNetwork VessaAnalyticTracker::GetNetworkType(AdsPlatform platform) {
  switch (platform) {
    case AdsPlatform::applovinmax:
      return platform::MediationNetwork::ApplovinMax;
    case AdsPlatform::googleadmob:
      return platform::MediationNetwork::GoogleAdMob;
    case AdsPlatform::ironsource:
      return platform::MediationNetwork::IronSource;
  }
  // A platform outside the three cases throws. When the call comes through LogRevenue, this
  // happens before the total is updated, so that impression is not added.
  throw std::out_of_range("platform");
}

void VessaAnalyticTracker::LogRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                      const std::string& precision, AdTypeLog adType, const std::string& fb_instance_id,
                                      const std::string& placement, const std::string& currencyCode) {
  LogFirebaseRevenue(platform, adapter, revenue, precision, EnumName(adType), fb_instance_id, placement, currencyCode);
  LogAppsFlyerAdRevenue(platform, adapter, revenue, EnumName(adType), fb_instance_id, placement, currencyCode);
  // The total is kept as a float, so the revenue is narrowed before it is added.
  set_sn_ltv_iaa(sn_ltv_iaa() + static_cast<float>(revenue));
}

void VessaAnalyticTracker::LogFirebaseRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                              const std::string& precision, const std::string& adType,
                                              const std::string& fb_instance_id, const std::string& placement,
                                              const std::string& currencyCode) {
  // Impressions that arrive before the platform has started are dropped here, not queued.
  if (!FirebaseReady) return;
  // The micros field is the revenue times one million, so 0.0025 is sent as 2500. The plain value
  // passes through float first and therefore carries only float precision.
  std::vector<platform::AnalyticsParam> params = {
      {"valuemicros", revenue * 1000000.0},
      {"value", static_cast<double>(static_cast<float>(revenue))},
      {"currency", currencyCode},
      {"precision", precision},
      {"ad_format", adType},
      {"fb_instance_id", fb_instance_id},
      {"ad_placement", placement},
      {"ad_source", VessaTrackingHelper::GetNetworkName(adapter, platform)},
      {"ad_platform", EnumName(platform)},
  };
  // Both events carry the same parameters, so a change to the list above affects the two of them.
  platform::Sdks::Analytics().LogEvent("paid_ad_impression", params);
  platform::Sdks::Analytics().LogEvent("ad_impression", params);
}

void VessaAnalyticTracker::LogAppsFlyerAdRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                                 const std::string& adType, const std::string& firebase_instance_id,
                                                 const std::string& placement, const std::string& currencyCode) {
  (void)firebase_instance_id;
  // The ad type also fills ad_unit, and the placement also fills segment.
  platform::TextPairs additional = {
      {"af_quantity", "1"}, {"ad_type", adType}, {"ad_unit", adType}, {"placement", placement}, {"segment", placement}};
  UIDebugLog::Log("tavik logAdRevenue adapter:" + adapter + ",platform:" + EnumName(platform) + ",revenue" +
                      std::to_string(revenue),
                  false, LogType::Service);
  // The name comes from the same helper as the ad_source field of the analytics events, which
  // keeps the two reports comparable.
  std::string network = VessaTrackingHelper::GetNetworkName(adapter, platform);
  platform::Sdks::Attribution().LogAdRevenue(network, GetNetworkType(platform), currencyCode, revenue, additional);
}

}  // namespace oj
