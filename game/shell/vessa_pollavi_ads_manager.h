#pragma once
// The game's own ads policy over the ads service: no interstitial on level 8, none with the
// remove-ads setting, none below the first interstitial level or within the wall-clock gap
// since the last one; the developer switch grants rewards and skips interstitials at once.
#include <functional>
#include <memory>
#include <string>

#include "analytics/vessa_logs.h"

namespace oj {

class VessaPollaviAdsManager {
 public:
  // UTC time text of the last interstitial or granted reward; set at the game's start.
  static inline std::string TimeGapInter;

  static void ShowInterstitial(std::function<void()> eventDone, std::shared_ptr<VessaLogShowInterstitial> log);
  static void ShowVideoAds(std::function<void()> eventDone, std::function<void()> eventFail,
                           std::shared_ptr<VessaLogVideoRewarded> log, std::function<void()> eventTrackingDone);

  // The five lines the interstitial request writes into the HUD's debug text.
  static std::string DebugText(bool removeAdsOff, bool levelReached, bool ready, int secondsSince, int gap);
};

}  // namespace oj
