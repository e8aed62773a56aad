/*
 * Presents a lost level and carries out the player's choice of home, restart or revive. CallStart
 * decides whether a revive is paid and keeps that decision in the visibility of the video badge,
 * which OnRevive reads back. Each choice hands its action to OnlyOneEventClose and then calls
 * OnHide; for a paid revive both steps wait for the video's reward callback.
 */
#include "game/shell/ui/popup_lose.h"

#include "engine/core/prefs.h"
#include "engine/tween/tween.h"
#include "game/shell/camera_fit.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/level_exits.h"
#include "game/shell/ui/picture_frame.h"
#include "game/shell/ui/popup_look.h"
#include "game/shell/vessa_pollavi_ads_manager.h"

namespace oj {

namespace {
constexpr int kLoseSound = 1;
constexpr const char* kShine = "_ShineLocation";

void ReviveAction() {
  // The level is looked up when the action runs, not when the button is pressed, and without one
  // nothing happens.
  if (LevelControl* level = PlayedLevel()) level->OnRevive();
}
}  // namespace

void Popup_Lose::Start() {
  btnHome->SetUpEvent([this] { OnHome(); });
  btnRestart->SetUpEvent([this] { OnRestart(); });
  btnRevive->SetUpEvent([this] { OnRevive(); });
}

void Popup_Lose::CallStart() {
  if (SoundManager::Instance && SoundManager::Instance->sourceMusic) SoundManager::Instance->sourceMusic->volume = 0;
  if (CameraFit::Instance && CameraFit::Instance->screenshotSprite)
    ShowInFrame(*img, CameraFit::Instance->screenshotSprite);
  ShowMediumBanner();
  // Must be read before the flag is set below. The first opening finds no 1 and offers a free
  // revive; the next one finds 1 and is paid. Showing the popup is what uses up the free offer,
  // whichever button is pressed.
  bool paid = Prefs::GetInt("TheFirstLose") == 1;
  rectAds->gameObject().SetActive(paid);
  Prefs::SetInt("TheFirstLose", 1);
  // An earlier opening may have left the repeat scheduled. Cancelling it keeps a paid opening
  // without sweeps and a free one on a single schedule.
  CancelInvoke("CallShine");
  if (paid) {
    if (mat) mat->SetFloat(kShine, 0);
    txtRevive->SetText("+60s");
  } else {
    ShowLocalized(*txtRevive, "FREE");
    InvokeRepeating("CallShine", kShineFirst, kShineRepeat);
  }
  StampOpenTime();
  QevVessaTracking::LogEventShowUI(OpenByTracking::auto_, "popup_lose", ActionShowUITracking::open,
                                   LocationTracking::ingame, ScreenTracking::lose, "lose");
  if (SoundManager::Instance) SoundManager::Instance->PlayFx(kLoseSound);
}

void Popup_Lose::CallShine() {
  if (!mat) return;
  mat->SetFloat(kShine, 0);
  // The accessor's own shared pointer keeps the material alive if the popup goes away during a
  // sweep.
  std::shared_ptr<Material> m = mat;
  Tween(Accessor<float>{[m] { return m->GetFloat(kShine); }, [m](float v) { m->SetFloat(kShine, v); }})
      .To(1.0f, kShineSeconds);
}

void Popup_Lose::Leave(std::function<void()> action, const char* placement, const char* shortcut) {
  // The action is registered before OnHide so that it is in place when hiding begins.
  OnlyOneEventClose(std::move(action));
  OnHide();
  LevelControl* level = PlayedLevel();
  // Time left on the clock means that something else ended the level: 12 logs "out_of_live", while
  // 0 or no level at all logs "out_of_time".
  const char* where = level && level->GetTime() != 0 ? "out_of_live" : "out_of_time";
  // The exit does not depend on the advert: this callback is empty, and the action was handed over
  // above.
  VessaPollaviAdsManager::ShowInterstitial(
      [] {}, QevVessaTracking::LogEventShowInterstitial(LocationTracking::ingame, ScreenTracking::lose, where));
  QevVessaTracking::LogEventClickIconShortcut(LocationTracking::ingame, ScreenTracking::lose, placement, shortcut);
}

void Popup_Lose::OnHome() { Leave(&GoHomeFromLevel, "go_to_home", "button_go_to_home"); }

void Popup_Lose::OnRestart() { Leave(&RestartLevel, "restart", "button_restart"); }

void Popup_Lose::OnRevive() {
  // The badge has to answer this, because "TheFirstLose" is already 1 by now for free and paid
  // openings alike.
  if (rectAds->gameObject().activeSelf()) {
    if (GameManager::Instance) GameManager::Instance->NewLevel = false;
    // The popup may be destroyed while the video plays, so the callback tests this reference
    // before it touches anything.
    Ref<Popup_Lose> self(this);
    VessaPollaviAdsManager::ShowVideoAds(
        [self] {
          if (!self) return;
          self->OnlyOneEventClose(&ReviveAction);
          self->OnHide();
          QevVessaTracking::LogEventEarnVirtualCurrency("revive_out_of_space", LocationTracking::ingame,
                                                        ScreenTracking::lose, "out_of_time");
          QevVessaTracking::LogEventSpendVirtualCurrency("revive_out_of_space", LocationTracking::ingame,
                                                         ScreenTracking::lose, "out_of_time");
        },
        {},
        QevVessaTracking::LogEventVideoRewarded(LocationTracking::ingame, ScreenTracking::lose, "out_of_time", "revive",
                                                "revive"),
        [] { QevVessaTracking::LogEventCompleteReward(); });
  } else {
    OnlyOneEventClose(&ReviveAction);
    OnHide();
    QevVessaTracking::LogEventSpendVirtualCurrency("revive_out_of_time", LocationTracking::ingame, ScreenTracking::lose,
                                                   "out_of_time");
  }
  // Logged on the press for both branches, whether or not a video is watched to its end.
  QevVessaTracking::LogEventClickIconShortcut(LocationTracking::ingame, ScreenTracking::lose, "revive",
                                              "button_revive");
}

void Popup_Lose::OnHide() {
  if (!HideWhenIdle()) return;
  // Reached only when HideWhenIdle returns true; otherwise the repeating shine stays scheduled.
  CancelInvoke("CallShine");
}

void Popup_Lose::OnBackPressed() {
  HideMediumBanner();
  if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_Lose>();
  int s = SecondsOpen();
  QevVessaTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::lose, "lose", LocationTracking::ingame,
                                         ScreenTracking::lose, "lose", s);
  QevVessaTracking::LogEventCompleteSceneTime("lose", s);
  QevVessaTracking::LogEventShowUI(OpenByTracking::auto_, "popup_lose", ActionShowUITracking::close,
                                   LocationTracking::ingame, ScreenTracking::lose, "lose");
}

}  // namespace oj
