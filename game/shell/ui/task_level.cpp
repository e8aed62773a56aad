/*
 * Fills the cards of the home list from the progress saved in Prefs and acts on their clicks.
 * CallStart runs again each time the row is refilled, so one card object shows many levels in turn
 * and must drop what belonged to the last one. Both kinds work out whether the level is open, pass
 * that to ShowState and then ask GameManager for a picture. OnClick doesn't read Prefs for the
 * lock: it goes by whether rectUnlock is active.
 */
#include "game/shell/ui/task_level.h"

#include "engine/core/prefs.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_manager.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/picture_frame.h"
#include "game/shell/ui/popup_offer_unlock.h"
#include "game/shell/ui/ui_main_menu.h"

namespace oj {

// ---- Normal card ----

void TaskLevel::CallStart(int IndexLevel) {
  const int i = IndexLevel;
  // The first fill keeps the template's picture before anything replaces it; later fills reuse
  // that one.
  if (!placeholder_) placeholder_ = imgThumb->GetSprite();
  // A card holds the picture of the level it shows now and no other; until that one has been
  // read it shows the template's picture.
  if (shownLevel_ != i) {
    // OnClick hands thumbnail_ to the unlock offer when it is set, so a stale one would offer the
    // wrong picture.
    thumbnail_.reset();
    imgThumb->SetSprite(placeholder_);
    shownLevel_ = i;
  }
  if (!ShowIndex(i, i == Prefs::GetInt("NewLevel"))) return;
  const int state = Prefs::GetInt("Level" + std::to_string(i));
  const bool locked = state == 0 && !Cheat();
  const bool completed = state != 1;
  ShowState(!locked, completed, completed ? Prefs::GetInt("StarLevel" + std::to_string(i)) : 0);
  // A card on a hidden home screen asks for nothing; the screen refills its cards when it opens.
  if (GameManager::Instance && !GameManager::Instance->sprThumbs.empty() && gameObject().activeInHierarchy()) {
    int count = LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0;
    // The index wraps at the level count: with 100 levels, index 103 takes picture 3. Without a
    // count it is used as it stands.
    int at = count > 0 ? i % count : i;
    // An empty result leaves the current picture up, and the next CallStart asks again.
    if (auto picture = GameManager::Instance->sprThumbs.Get(at, ShownPixels(*imgThumb))) {
      if (picture != thumbnail_) {
        thumbnail_ = std::move(picture);
        ShowInFrame(*imgThumb, thumbnail_);
      }
    }
  }
}

void TaskLevel::OnClick() {
  if (!rectUnlock->gameObject().activeSelf()) {
    if (DialogManager::Instance)
      if (auto* offer = DialogManager::Instance->OpenDialog<Popup_OfferUnlock>())
        offer->CallStart(thumbnail_ ? thumbnail_ : imgThumb->GetSprite(), _IndexLevel);
    TrackClick();
    return;
  }
  if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStart(_IndexLevel);
  TrackClick();
  if (Prefs::GetInt("LevelJumpTrack" + std::to_string(_IndexLevel)) == 1)
    QevVessaTracking::LogEventSpendVirtualCurrency("unlock_level", LocationTracking::outgame, ScreenTracking::home,
                                                   "outgame");
}

// ---- Special card ----

void TaskLevelSPC::CallStart(int IndexLevel) {
  const int j = IndexLevel;
  if (!ShowIndex(j, Prefs::GetInt("NewLevel") == 10000 + j)) return;
  const auto* levels = LevelManager::Instance.get();
  // Without an entry for j the need stays 0, which a total of 0 already meets.
  int need = 0;
  if (levels && j < static_cast<int>(levels->numberStarLevelSPCs.size()))
    need = levels->numberStarLevelSPCs[static_cast<size_t>(j)];
  int star = UIMainMenu::Instance ? UIMainMenu::Instance->GetStar() : 0;
  const bool open = Cheat() || Prefs::GetInt("JustFun") == 1 || star >= need;
  // A closed card shows 0 stars whatever is saved. An open one counts as completed from its first
  // star.
  const int stars = open ? Prefs::GetInt("StarSPC" + std::to_string(j)) : 0;
  ShowState(open, stars > 0, stars);
  if (!open) txtStar->SetText(std::to_string(need));
  if (GameManager::Instance && !GameManager::Instance->sprThumbLongSPCs.empty() && gameObject().activeInHierarchy()) {
    auto& thumbs = GameManager::Instance->sprThumbLongSPCs;
    if (auto t = thumbs.Get(j % thumbs.size(), ShownPixels(*imgThumb))) imgThumb->SetSprite(t);
  }
}

void TaskLevelSPC::OnClick() {
  // Unlike a normal card, a locked special card makes no offer and logs no click.
  if (!rectUnlock->gameObject().activeSelf()) return;
  if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStartSPC(_IndexLevel);
  TrackClick();
}

}  // namespace oj
