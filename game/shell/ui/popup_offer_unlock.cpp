/*
 * Offers one locked level in return for a rewarded video. CallStart stores the level's index,
 * OnPlay requests the video, and the reward callback leads to OnRewarded. That writes the unlock
 * marks first, then registers the level load as the close action and hides the popup.
 */
#include "game/shell/ui/popup_offer_unlock.h"

#include "engine/core/prefs.h"
#include "game/shell/module.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/picture_frame.h"
#include "game/shell/ui/popup_look.h"
#include "game/shell/vessa_pollavi_ads_manager.h"

namespace oj {

void Popup_OfferUnlock::Start() {
  btnPlay->SetUpEvent([this] { OnPlay(); });
}

void Popup_OfferUnlock::CallStart(std::shared_ptr<Sprite> spr, int Index) {
  txtLevel->SetText(std::to_string(Index + 1));
  // The same number serves as the 1-based number of the level before: Index 7 is titled "8" and
  // asks the player to pass level 7.
  ShowLocalized(*txtDescription, "Unlock by passing level", " " + std::to_string(Index));
  if (spr) ShowInFrame(*img, spr);
  _IndexLevel = Index;
  if (Module::CheckLongScreen()) ShowMediumBanner();
  StampOpenTime();
  QevVessaTracking::LogEventShowUI(OpenByTracking::user, "popup_offerunlock", ActionShowUITracking::open,
                                   LocationTracking::outgame, ScreenTracking::outgame, "offerunlock");
}

void Popup_OfferUnlock::OnPlay() {
  // The popup may be gone by the time the video ends, so the callback checks this reference first.
  Ref<Popup_OfferUnlock> self(this);
  VessaPollaviAdsManager::ShowVideoAds(
      [self] {
        if (self) self->OnRewarded();
      },
      {},
      QevVessaTracking::LogEventVideoRewarded(LocationTracking::outgame, ScreenTracking::outgame, "unlock_level",
                                              "unlock_level", "unlock_level"),
      [] { QevVessaTracking::LogEventCompleteReward(); });
}

void Popup_OfferUnlock::OnRewarded() {
  // A local copy lets the close action load this level without touching the popup, even if
  // CallStart has stored another index since.
  int i = _IndexLevel;
  std::string n = std::to_string(i);
  Prefs::SetInt("LevelJump" + n, 1);
  Prefs::SetInt("LevelJumpTrack" + n, 1);
  // 2 is the mark of a completed level and must not be lowered: 0 becomes 1, 2 stays 2.
  if (Prefs::GetInt("Level" + n) != 2) Prefs::SetInt("Level" + n, 1);
  OnlyOneEventClose([i] {
    if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStart(i);
    QevVessaTracking::LogEventEarnVirtualCurrency("unlock_level", LocationTracking::outgame, ScreenTracking::home,
                                                  "unlock_level");
    QevVessaTracking::LogEventSpendVirtualCurrency("unlock_level", LocationTracking::outgame, ScreenTracking::home,
                                                   "outgame");
  });
  OnHide();
}

void Popup_OfferUnlock::OnHide() {
  // Called without asking whether a banner is up, since CallStart shows one only on long screens.
  HideMediumBanner();
  HideWhenIdle();
}

void Popup_OfferUnlock::OnBackPressed() {
  if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_OfferUnlock>();
  int s = SecondsOpen();
  QevVessaTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::outgame, "offerunlock", LocationTracking::outgame,
                                         ScreenTracking::outgame, "offerunlock", s);
  QevVessaTracking::LogEventShowUI(OpenByTracking::user, "popup_offerunlock", ActionShowUITracking::close,
                                   LocationTracking::outgame, ScreenTracking::outgame, "offerunlock");
}

}  // namespace oj
