/*
 * Runs the skip-level offer: freezes play through LevelManager's PendingGame flag, asks for a
 * rewarded video, and then either wins the level or lets play go on. The answer can come from the
 * ad callbacks or from WatchVideo, a timer that polls the ads manager in case no callback arrives.
 * Both share waiting_, so the no-reward path takes effect once per request, whichever reports
 * first.
 */
#include "game/shell/ui/popup_skip_level.h"

#include "ads/ads_manager.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/module.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/level_exits.h"
#include "game/shell/ui/popup_look.h"
#include "game/shell/vessa_pollavi_ads_manager.h"
#include "kernel/kernel.h"

namespace oj {

namespace {
void SetPending(bool on) {
  if (LevelManager::Instance) LevelManager::Instance->PendingGame = on;
}
}  // namespace

void Popup_SkipLevel::CallStart() {
  SetPending(true);
  if (Module::CheckLongScreen()) ShowMediumBanner();
  StampOpenTime();
  QevVessaTracking::LogEventShowUI(OpenByTracking::user, "popup_skiplevel", ActionShowUITracking::open,
                                   LocationTracking::ingame, ScreenTracking::ingame, "skiplevel");
}

void Popup_SkipLevel::OnHide() {
  SetPending(false);
  HideMediumBanner();
  HideWhenIdle();
}

void Popup_SkipLevel::OnBackPressed() {
  if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_SkipLevel>();
  int s = SecondsOpen();
  QevVessaTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::skiplevel, "skiplevel", LocationTracking::ingame,
                                         ScreenTracking::skiplevel, "skiplevel", s);
  QevVessaTracking::LogEventCompleteSceneTime("skiplevel", s);
  QevVessaTracking::LogEventShowUI(OpenByTracking::auto_, "popup_skiplevel", ActionShowUITracking::close,
                                   LocationTracking::ingame, ScreenTracking::skiplevel, "skiplevel");
}

void Popup_SkipLevel::OnSkipLevel() {
  if (!GameControl::Instance || !GameControl::Instance->isGamePlay) return;
  if (Popup_LoadScene::Instance && Popup_LoadScene::Instance->gameObject().activeInHierarchy()) return;
  OnHide();
  if (SoundManager::Instance) SoundManager::Instance->StopSound();
  // OnHide has just cleared the flag, so it is set again to keep play frozen during the video;
  // with the two swapped the level would run behind the ad.
  SetPending(true);
  // The watch state is reset before the request: if a callback ran inside ShowVideoAds, setting
  // waiting_ afterwards would undo its answer.
  waiting_ = true;
  seen_ = false;
  quiet_ = 0;
  Ref<Popup_SkipLevel> self(this);
  VessaPollaviAdsManager::ShowVideoAds(
      [self] {
        if (self) self->OnSkipRewarded();
      },
      [self] {
        if (self) self->OnSkipNotRewarded();
      },
      QevVessaTracking::LogEventVideoRewarded(LocationTracking::ingame, ScreenTracking::ingame, "next_level",
                                              "next_level", "next_level"),
      [] { QevVessaTracking::LogEventCompleteReward(); });
  // Still waiting means that no callback has answered inside the call, so the timer is needed.
  if (waiting_) WatchVideo();
  QevVessaTracking::LogEventClickIconShortcut(LocationTracking::ingame, ScreenTracking::ingame, "next_level",
                                              "button_next_level");
}

// Does not look at waiting_, so a reward that comes after the watch has given up still wins the
// level. Clearing it stops the timer at its next look.
void Popup_SkipLevel::OnSkipRewarded() {
  waiting_ = false;
  if (LevelControl* level = PlayedLevel()) {
    level->Star = 1;
    level->OnWin();
    level->TrackingLevelEnd("next_level");
  }
  QevVessaTracking::LogEventEarnVirtualCurrency("next_level", LocationTracking::ingame, ScreenTracking::ingame,
                                                "next_level");
  QevVessaTracking::LogEventSpendVirtualCurrency("next_level", LocationTracking::ingame, ScreenTracking::ingame,
                                                 "ingame");
}

// No reward is coming (no video ready, it failed or it was closed early): play goes on.
void Popup_SkipLevel::OnSkipNotRewarded() {
  if (!waiting_) return;
  waiting_ = false;
  if (GameControl::Instance && GameControl::Instance->isGamePlay) SetPending(false);
}

void Popup_SkipLevel::WatchVideo() {
  AfterReal(kWatchStep, [this] {
    if (!waiting_) return;
    auto* ads = Kernel::Resolve<AdsManager>();
    if (ads && ads->IsVideoShowing()) {
      seen_ = true;
      quiet_ = 0;
    } else {
      quiet_ += kWatchStep;
    }
    // If no video was ever seen, about fifteen looks of 0.2 s reach the 3 s limit. Once one has
    // shown, quiet_ restarts from zero and about five looks after it closes reach 1 s.
    if (quiet_ >= (seen_ ? kRewardGrace : kShowGrace)) {
      OnSkipNotRewarded();
      return;
    }
    WatchVideo();
  });
}

}  // namespace oj
