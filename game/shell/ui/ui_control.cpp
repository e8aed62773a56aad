/*
 * Runs the in-level HUD. Start binds the four buttons to their handlers, CallStart shows the HUD
 * and notes the time, and OnHide hides it and logs the seconds between. The enabled flag of
 * imgAdsHint is the hint's state: while it is on, OnHint goes through a rewarded video, and
 * OpenHint turns it off once a hint is bought, so further hints are free until the next CallStart.
 * Effects on the level go through PlayedLevel, which is looked up at the moment of use and may
 * give none.
 */
#include "game/shell/ui/ui_control.h"

#include "engine/core/prefs.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"
#include "game/shell/module.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/level_exits.h"
#include "game/shell/ui/popup_hint.h"
#include "game/shell/ui/popup_pause.h"
#include "game/shell/ui/popup_skip_level.h"
#include "game/shell/vessa_pollavi_ads_manager.h"

namespace oj {

namespace {
void Click(const char* placement, const char* shortcut) {
  QevVessaTracking::LogEventClickIconShortcut(LocationTracking::ingame, ScreenTracking::ingame, placement, shortcut);
}
}  // namespace

void UIControl::Awake() {
  Instance = this;
  // Shown from a level's start (CallStart) until the game goes home.
  gameObject().SetActive(false);
}

void UIControl::Start() {
  btnHome->SetUpEvent([this] { OnHome(); });
  btnNextLevel->SetUpEvent([this] { OnNextLevel(); });
  btnHint->SetUpEvent([this] { OnHint(); });
  btnAddTime->SetUpEvent([this] { OnAddTime(); });
}

void UIControl::CallStart() {
  gameObject().SetActive(true);
  imgAdsHint->SetEnabled(true);
  TimeSpent = Module::NowText();
  if (Prefs::GetInt("JustFun") == 1) btnAddTime->gameObject().SetActive(false);
}

void UIControl::OnHide() {
  gameObject().SetActive(false);
  // Empty until the first CallStart: hiding a HUD that has never been started logs no time.
  if (TimeSpent.empty()) return;
  QevVessaTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::ingame, "all", LocationTracking::ingame,
                                         ScreenTracking::all, "all",
                                         Module::GetTimeTotalSecond(TimeSpent, Module::NowText()));
}

void UIControl::SetTime(float time) {
  // The trigger is set again on each update at or below 15 seconds, not once on crossing it.
  if (time <= kPulseBelow) TriggerAddTime();
  // The cast drops the fraction, so 14.9 seconds shows as 14.
  txtTimePlay->SetText(Module::SecondCustomToTime(static_cast<int>(time)));
}

void UIControl::TriggerAddTime() {
  if (animAddTime) animAddTime->SetTrigger("Action");
}

void UIControl::TriggerHint() {
  if (animHint) animHint->SetTrigger("Action");
}

void UIControl::SetFullLive() {
  for (auto& life : imgLives)
    if (life) life->SetEnabled(true);
}

void UIControl::ActiveLives(bool) {
  if (rectLive) rectLive->gameObject().SetActive(false);
}

void UIControl::SetLive(int Live) {
  // Live counts from 1: with three images, 3 turns off imgLives[2], while 0 and 4 are ignored.
  if (Live < 1 || Live > static_cast<int>(imgLives.size())) return;
  if (auto& life = imgLives[static_cast<size_t>(Live - 1)]) life->SetEnabled(false);
}

void UIControl::SetTextaa(const std::string& value) {
  if (txtDebug) txtDebug->SetText(value);
}

void UIControl::OnHome() {
  if (!DialogManager::Instance) return;
  if (auto* pause = DialogManager::Instance->OpenDialog<Popup_Pause>()) pause->CallStart();
  Click("pause", "button_pause");
}

void UIControl::OnNextLevel() {
  if (!DialogManager::Instance) return;
  if (auto* skip = DialogManager::Instance->OpenDialog<Popup_SkipLevel>()) skip->CallStart();
  Click("skiplevel", "button_skiplevel");
}

void UIControl::OpenHint(bool bought) {
  // Opening a hint, bought or free, sets the level's Star to 2.
  if (LevelControl* level = PlayedLevel()) level->Star = 2;
  if (bought) imgAdsHint->SetEnabled(false);
  if (DialogManager::Instance)
    if (auto* hint = DialogManager::Instance->OpenDialog<Popup_Hint>()) hint->CallStart();
  // A bought hint is logged as earned and then spent; a free reopening logs the spending alone.
  if (bought)
    QevVessaTracking::LogEventEarnVirtualCurrency("hint", LocationTracking::ingame, ScreenTracking::ingame, "hint");
  QevVessaTracking::LogEventSpendVirtualCurrency("hint", LocationTracking::ingame, ScreenTracking::ingame, "ingame");
}

void UIControl::OnHint() {
  if (!GameControl::Instance || !GameControl::Instance->isGamePlay) return;
  if (imgAdsHint->enabled()) {
    // The reward arrives through a callback, so it captures a Ref and tests it before use instead
    // of relying on the raw this.
    Ref<UIControl> self(this);
    // LogEventVideoRewarded is an argument, so it runs before ShowVideoAds is entered;
    // LogEventCompleteReward sits in a lambda and waits to be called.
    VessaPollaviAdsManager::ShowVideoAds(
        [self] {
          if (self) self->OpenHint(true);
        },
        {},
        QevVessaTracking::LogEventVideoRewarded(LocationTracking::ingame, ScreenTracking::ingame, "hint", "hint",
                                                "hint"),
        [] { QevVessaTracking::LogEventCompleteReward(); });
  } else {
    OpenHint(false);
  }
  Click("hint", "button_hint");
}

void UIControl::OnAddTime() {
  VessaPollaviAdsManager::ShowVideoAds(
      [] {
        // The level is looked up when the reward comes, not when the button is clicked; with no
        // level being played the time is dropped.
        if (LevelControl* level = PlayedLevel()) level->AddTime(kAddSeconds);
      },
      {},
      QevVessaTracking::LogEventVideoRewarded(LocationTracking::ingame, ScreenTracking::ingame, "add_time", "add_time",
                                              "add_time"),
      [] { QevVessaTracking::LogEventCompleteReward(); });
  Click("addtime", "button_addtime");
}

}  // namespace oj
