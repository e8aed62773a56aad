/*
 * Decides whether an ad is shown now or the caller simply goes on. Both requests first let the
 * developer switch finish them through eventDone, then ask the ads service whether an ad is ready.
 * They share TimeGapInter: finishing either kind of ad restarts the wait before the next
 * interstitial. A refused interstitial still ends in eventDone, while a missing rewarded ad ends
 * in eventFail.
 */
#include "game/shell/vessa_pollavi_ads_manager.h"
#include "engine/render/sprite.h"

#include "ads/ads_manager.h"
#include "game/shell/data_config.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_scene_name.h"
#include "game/shell/module.h"
#include "game/shell/ui/ui_control.h"
#include "kernel/kernel.h"
#include "kernel/remote_config_helper.h"

namespace oj {

namespace {
constexpr int kNoInterstitialLevel = 8;  // the level whose popups lead to the rate prompt
bool Cheat() { return GameManager::Instance && GameManager::Instance->IsCheat; }
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

std::string VessaPollaviAdsManager::DebugText(bool removeAdsOff, bool levelReached, bool ready, int secondsSince,
                                              int gap) {
  return std::string(TrueFalse(removeAdsOff)) + "\n" + TrueFalse(levelReached) + "\n" + TrueFalse(ready) + "\n" +
         std::to_string(secondsSince) + "\n" + std::to_string(gap);
}

void VessaPollaviAdsManager::ShowInterstitial(std::function<void()> eventDone,
                                              std::shared_ptr<VessaLogShowInterstitial> log) {
  if (Cheat()) {
    if (eventDone) eventDone();
    return;
  }
  // With no time stored yet, the gap starts counting from this request.
  if (TimeGapInter.empty()) TimeGapInter = Module::NowText();
  const int level = LevelNumberOf(ActiveSceneName());
  AdsManager* ads = Kernel::Resolve<AdsManager>();
  const int startLevel =
      static_cast<int>(RemoteConfigHelper::GetValueInt(RemoteConfigKey::start_level_show_interstitial, 0));
  const int gap = static_cast<int>(RemoteConfigHelper::GetValueInt(RemoteConfigKey::interstitial_time_gap, 0));
  const bool ready = ads && ads->IsInterstitialAdsReady();
  const int since = Module::GetTimeTotalSecond(TimeGapInter, Module::NowText());
  const bool removeAdsOff = !GameConfig::Data.RemoveAds;
  // Written before the decision, so the debug text also shows why a request was refused.
  if (UIControl::Instance)
    UIControl::Instance->SetTextaa(DebugText(removeAdsOff, level >= startLevel, ready, since, gap));
  // With start level 3 and gap 30, level 5 shows an ad 45 seconds after the last one; at 20
  // seconds the request falls through to eventDone.
  if (level != kNoInterstitialLevel && removeAdsOff && level >= startLevel && ready && since >= gap) {
    ads->ShowInterstitial(
        std::move(log), false, false,
        [eventDone] {
          // Taken when the ad reports back rather than when it was requested, so time spent in the
          // ad does not count towards the gap.
          TimeGapInter = Module::NowText();
          if (GameManager::Instance)
            GameManager::Instance->DelayAction(eventDone);
          else if (eventDone)
            eventDone();
        },
        0);
    return;
  }
  if (eventDone) eventDone();
}

void VessaPollaviAdsManager::ShowVideoAds(std::function<void()> eventDone, std::function<void()> eventFail,
                                          std::shared_ptr<VessaLogVideoRewarded> log,
                                          std::function<void()> eventTrackingDone) {
  if (Cheat()) {
    if (eventDone) eventDone();
    return;
  }
  AdsManager* ads = Kernel::Resolve<AdsManager>();
  if (ads && ads->IsVideoAdsReady()) {
    ads->ShowVideoAds(
        [eventDone, eventTrackingDone] {
          // A granted reward restarts the interstitial gap too, so the player is not shown an
          // interstitial right after watching a video.
          TimeGapInter = Module::NowText();
          if (eventDone) eventDone();
          if (eventTrackingDone) eventTrackingDone();
        },
        std::move(log));
    return;
  }
  if (eventFail) eventFail();
}

}  // namespace oj
