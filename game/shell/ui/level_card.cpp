/*
 * Shared display logic for level cards: ShowIndex sets number and badge, ShowState picks lock,
 * stars or the starless look. Both switch objects through Show, which skips unset references.
 */
#include "game/shell/ui/level_card.h"

#include <string>

#include "game/shell/game_manager.h"
#include "game/shell/qev_vessa_tracking.h"

namespace oj {

void LevelCard::Awake() { rectTransform = gameObject().GetComponent<RectTransform>(); }

void LevelCard::Start() {
  // OnClick is virtual, so the button reaches the derived card's handler.
  btnOnClick->SetUpEvent([this] { OnClick(); });
}

bool LevelCard::ShowIndex(int index, bool newest) {
  if (index < 0) {
    gameObject().SetActive(false);
    return false;
  }
  Show(rectNoti, newest);
  _IndexLevel = index;
  txtLevel->SetText(std::to_string(index + 1));
  return true;
}

void LevelCard::ShowState(bool open, bool starred, int stars) {
  Show(rectLock, !open);
  Show(rectUnlock, open);
  const bool withStars = open && starred;
  Show(rectStar, withStars);
  Show(rectNonStar, !withStars);
  if (!withStars) return;
  // With three star objects and stars = 2, indexes 0 and 1 are shown and 2 is hidden; a count
  // above the size shows all.
  for (size_t k = 0; k < rectStars.size(); ++k) Show(rectStars[k], static_cast<int>(k) < stars);
}

bool LevelCard::Cheat() { return GameManager::Instance && GameManager::Instance->IsCheat; }

void LevelCard::Show(const Ref<RectTransform>& r, bool on) {
  if (r) r->gameObject().SetActive(on);
}

void LevelCard::TrackClick() {
  QevVessaTracking::LogEventClickIconShortcut(LocationTracking::outgame, ScreenTracking::home, "home", "select_level");
}

}  // namespace oj
