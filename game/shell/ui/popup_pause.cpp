/*
 * Freezes play through LevelManager's PendingGame and stills the motion beneath while the popup is
 * up. Home, restart and next level each register an action with OnlyOneEventClose and then call
 * OnHide. Next level goes on to request a video, whose reward marks the level completed and moves
 * on. The held motion is released in OnDisable, so its return does not depend on which closing
 * method was used.
 */
#include "game/shell/ui/popup_pause.h"

#include "engine/core/prefs.h"
#include "game/shell/game_control.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/module.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/level_exits.h"
#include "game/shell/ui/popup_look.h"
#include "game/shell/vessa_pollavi_ads_manager.h"

namespace oj {

namespace {
void SetPending(bool on) {
  if (LevelManager::Instance) LevelManager::Instance->PendingGame = on;
}

// An existing loader is not enough: it and its parents must be active.
bool LoaderShown() { return Popup_LoadScene::Instance && Popup_LoadScene::Instance->gameObject().activeInHierarchy(); }

void Click(const std::string& shortcut) {
  QevVessaTracking::LogEventClickIconShortcut(LocationTracking::ingame, ScreenTracking::ingame, "pause", shortcut);
}

// The reward of next level: the level counts as completed (one star when it had none).
void SkipRewarded() {
  // NextAction made this check before the video; a load may have begun since, and a second change
  // of scene must not be added to it.
  if (LoaderShown()) return;
  // Taken before GoToHome or NextLevel can change the active scene, so that the marks below go to
  // the level being skipped.
  PlayedScene s = PlayedScene::Active();
  std::string i = std::to_string(s.index());
  if (s.special) {
    if (GameControl::Instance) {
      GameControl::Instance->isGamePlay = false;
      GameControl::Instance->GoToHome();
    }
    if (Prefs::GetInt("StarSPC" + i) == 0) Prefs::SetInt("StarSPC" + i, 1);
  } else {
    // Stars already earned are kept: 0 becomes 1, 3 stays 3.
    if (Prefs::GetInt("StarLevel" + i) == 0) Prefs::SetInt("StarLevel" + i, 1);
    // 2 is the completed state, which Popup_OfferUnlock takes care not to lower to 1.
    Prefs::SetInt("Level" + i, 2);
    if (GameControl::Instance) GameControl::Instance->NextLevel();
    Prefs::SetInt("LevelJump" + i, 0);
  }
  // Comes after the star is stored, so that a count taken from the preferences includes it.
  if (GameManager::Instance) GameManager::Instance->CountStar();
  if (LevelControl* level = PlayedLevel()) level->TrackingLevelEnd("next_level");
  QevVessaTracking::LogEventEarnVirtualCurrency("skip_level", LocationTracking::ingame, ScreenTracking::pause, "pause");
  QevVessaTracking::LogEventSpendVirtualCurrency("skip_level", LocationTracking::ingame, ScreenTracking::ingame,
                                                 "ingame");
}

void NextAction() {
  // Tested when the action runs, because play can end or a load can begin after the button was
  // pressed.
  if (!GameControl::Instance || !GameControl::Instance->isGamePlay || LoaderShown()) return;
  VessaPollaviAdsManager::ShowVideoAds(
      &SkipRewarded, {},
      QevVessaTracking::LogEventVideoRewarded(LocationTracking::ingame, ScreenTracking::ingame, "pause", "next_level",
                                              "next_level"),
      [] { QevVessaTracking::LogEventCompleteReward(); });
}
}  // namespace

void Popup_Pause::Start() {
  SwitchDialog::Start();
  btnHome->SetUpEvent([this] { OnHome(); });
  btnRestart->SetUpEvent([this] { OnRestart(); });
  btnNextLevel->SetUpEvent([this] { OnNext(); });
}

void Popup_Pause::TrackSwitch(const std::string& shortcut) { Click(shortcut); }

void Popup_Pause::CallStart() {
  ShowSwitches();
  if (Module::CheckLongScreen()) ShowMediumBanner();
  LevelControl* level = PlayedLevel();
  // With a count of 0 the flag is left alone, so a level with nothing left to do is not frozen.
  if (level && level->GetCountItem() != 0) SetPending(true);
  // Nothing under the popup moves while it is up: a paused game draws no new frames.
  stillUnder_.Hold(engine(), gameObject());
  StampOpenTime();
  QevVessaTracking::LogEventShowUI(OpenByTracking::user, "popup_pause", ActionShowUITracking::open,
                                   LocationTracking::ingame, ScreenTracking::ingame, "pause");
}

void Popup_Pause::OnHome() {
  // Registered before OnHide so that the action is in place when hiding begins; OnRestart and
  // OnNext keep the same order.
  OnlyOneEventClose(&GoHomeFromLevel);
  OnHide();
  VessaPollaviAdsManager::ShowInterstitial([] {}, QevVessaTracking::LogEventShowInterstitial(
                                                      LocationTracking::ingame, ScreenTracking::ingame, "go_to_home"));
  Click("button_go_to_home");
}

void Popup_Pause::OnRestart() {
  OnlyOneEventClose(&RestartLevel);
  OnHide();
  VessaPollaviAdsManager::ShowInterstitial(
      [] {}, QevVessaTracking::LogEventShowInterstitial(LocationTracking::ingame, ScreenTracking::ingame, "restart"));
  Click("button_restart");
}

void Popup_Pause::OnNext() {
  // No video is requested here. NextAction does that later and may still decline.
  OnlyOneEventClose(&NextAction);
  OnHide();
  Click("button_next_level");
}

void Popup_Pause::OnDisable() {
  SwitchDialog::OnDisable();
  // Release empties its lists, so the further call from MotionHold's destructor changes nothing.
  stillUnder_.Release();
}

void Popup_Pause::OnHide() {
  HideMediumBanner();
  // During any other clip, or without an animation, PendingGame keeps its value.
  if (anim && anim->GetCurrentClipName() == "idle") SetPending(false);
  HideWhenIdle();
}

void Popup_Pause::AutoHide() {
  // Unlike OnHide, this does not look at the clip: the popup closes within this call, so the
  // freeze has to be lifted whatever is playing.
  SetPending(false);
  HideMediumBanner();
  OnBackPressed();
}

void Popup_Pause::OnBackPressed() {
  if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_Pause>();
  int s = SecondsOpen();
  QevVessaTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::ingame, "pause", LocationTracking::ingame,
                                         ScreenTracking::ingame, "pause", s);
  QevVessaTracking::LogEventShowUI(OpenByTracking::user, "popup_pause", ActionShowUITracking::close,
                                   LocationTracking::ingame, ScreenTracking::ingame, "pause");
}

}  // namespace oj
