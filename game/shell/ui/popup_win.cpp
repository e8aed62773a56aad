/*
 * Shows the result of a won level and sends the player on. CallStart fills in picture, stars and
 * praise; a button then goes through Leave, which stores the chosen action for the close, hides
 * the popup and asks for an interstitial. OnBackPressed closes it through the DialogManager, first
 * handing the stored action to the rating prompt when that is due. NextLevelAction chooses between
 * the next level, another one found by a search, and home.
 */
#include "game/shell/ui/popup_win.h"

#include "engine/core/prefs.h"
#include "game/shell/camera_fit.h"
#include "game/shell/game_control.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/module.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/level_exits.h"
#include "game/shell/ui/picture_frame.h"
#include "game/shell/ui/popup_look.h"
#include "game/shell/ui/popup_rate.h"
#include "game/shell/vessa_pollavi_ads_manager.h"

namespace oj {

namespace {
constexpr int kWinSound = 2;

void GoHome() {
  if (GameControl::Instance) GameControl::Instance->GoToHome();
}

// Next: the level after the finished one, unless either was opened out of turn (then home).
void NextLevelAction(bool levelNew) {
  PlayedScene s = PlayedScene::Active();
  if (s.special) {
    GoHome();
    return;
  }
  int a = s.number;
  if (GameManager::Instance) GameManager::Instance->NewLevel = true;
  if (SoundManager::Instance) SoundManager::Instance->StopSound();
  // Stored keys count from zero while the scene number counts from one: after level 5 the flags
  // read are LevelJump4 for the finished level and LevelJump5 for the next.
  std::string jumpedFinished = "LevelJump" + std::to_string(a - 1);
  if (Prefs::GetInt(jumpedFinished) == 1) {
    // The finished level's flag is used up here; the next level's flag below is only read and
    // stays set.
    Prefs::SetInt(jumpedFinished, 0);
    GoHome();
    return;
  }
  if (Prefs::GetInt("LevelJump" + std::to_string(a)) == 1) {
    GoHome();
    return;
  }
  if (LevelManager::Instance) LevelManager::Instance->DespawnLevel();
  if (levelNew) {
    if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStart(a);
    return;
  }
  // When the win opened nothing new, the search starts at the finished level's own key and takes
  // the first whose value is not 2. With a = 5 and both Level4 and Level5 at 2, a Level6 at 0 is
  // set to 1 and loaded.
  int count = LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0;
  for (int i = a - 1; i < count; ++i) {
    std::string key = "Level" + std::to_string(i);
    if (Prefs::GetInt(key) == 2) continue;
    Prefs::SetInt(key, 1);
    if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStart(i);
    return;
  }
  Prefs::SetInt("ChooseLevel", count - 1);
  GoHome();
}
}  // namespace

void Popup_Win::Start() {
  btnHome->SetUpEvent([this] { OnHome(); });
  btnRestart->SetUpEvent([this] { OnRestart(); });
  btnNextLevel->SetUpEvent([this] { OnNextLevel(); });
}

void Popup_Win::CallStart(bool levelNew) {
  if (GameManager::Instance) GameManager::Instance->CountStar();
  if (SoundManager::Instance) SoundManager::Instance->OnMusic(false);
  SetIsOnCloseComplele(true);
  LevelNew = levelNew;
  if (CameraFit::Instance && CameraFit::Instance->screenshotSprite)
    ShowInFrame(*img, CameraFit::Instance->screenshotSprite);
  if (Module::CheckLongScreen()) ShowMediumBanner();
  LevelControl* level = PlayedLevel();
  int stars = level ? level->Star : 0;
  for (size_t k = 0; k < imgStar.size(); ++k) {
    // With 2 stars, images 0 and 1 take sprite 0 and image 2 takes sprite 1; with no level found,
    // they all take sprite 1.
    size_t pick = static_cast<int>(k) < stars ? 0 : 1;
    if (!imgStar[k] || pick >= sprOnOff.size()) continue;
    imgStar[k]->SetSprite(sprOnOff[pick]);
    imgStar[k]->SetNativeSize();
  }
  ShowLocalized(*txt, kPraise[Module::EasyRandom(0, 4)]);
  StampOpenTime();
  QevVessaTracking::LogEventShowUI(OpenByTracking::auto_, "popup_win", ActionShowUITracking::open,
                                   LocationTracking::ingame, ScreenTracking::win, "win");
  if (SoundManager::Instance) SoundManager::Instance->PlayFx(kWinSound);
}

// The action is stored before the hide so that the close finds it. The ad's callback is empty, so
// the action does not wait for the ad.
void Popup_Win::Leave(std::function<void()> action, const char* placement, const char* shortcut) {
  OnlyOneEventClose(std::move(action));
  OnHide();
  VessaPollaviAdsManager::ShowInterstitial(
      [] {}, QevVessaTracking::LogEventShowInterstitial(LocationTracking::ingame, ScreenTracking::win, placement));
  QevVessaTracking::LogEventClickIconShortcut(LocationTracking::ingame, ScreenTracking::win, placement, shortcut);
}

void Popup_Win::OnHome() { Leave(&GoHomeFromLevel, "go_to_home", "button_go_to_home"); }

void Popup_Win::OnRestart() { Leave(&RestartLevel, "restart", "button_restart"); }

void Popup_Win::OnNextLevel() {
  Leave([levelNew = LevelNew] { NextLevelAction(levelNew); }, "next_level", "button_next_level");
}

void Popup_Win::OnHide() {
  HideMediumBanner();
  HideWhenIdle();
}

void Popup_Win::OnBackPressed() {
  if (PlayedScene::Active().name == "Level8" && Prefs::GetInt("rate") == 0 && DialogManager::Instance) {
    // The prompt takes over the close action, so this popup's own is switched off before it
    // closes; otherwise the action would run on both closes. The prompt's CallStart sets "rate" to
    // 1, which keeps this branch from being taken again.
    SetIsOnCloseComplele(false);
    if (auto* rate = DialogManager::Instance->OpenDialog<Popup_Rate>({}, OnCloseComplete())) rate->CallStart();
  }
  if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_Win>();
  int s = SecondsOpen();
  QevVessaTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::win, "win", LocationTracking::ingame,
                                         ScreenTracking::win, "win", s);
  QevVessaTracking::LogEventCompleteSceneTime("win", s);
  QevVessaTracking::LogEventShowUI(OpenByTracking::auto_, "popup_win", ActionShowUITracking::close,
                                   LocationTracking::ingame, ScreenTracking::win, "win");
}

}  // namespace oj
