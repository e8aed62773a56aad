/*
 * One shared hammer, reached through a static pointer, starts hidden; each strike moves it, shows
 * it and schedules its hiding.
 */
#include "game/levels/level040/level40_hammer.h"

namespace oj {

Level40_Hammer* Level40_Hammer::Instance = nullptr;

void Level40_Hammer::Awake() {
  Instance = this;
  gameObject().SetActive(false);
}

void Level40_Hammer::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Level40_Hammer::SetPosition(Transform& place) {
  transform().SetPosition(place.position());
  gameObject().SetActive(true);
  anim->Play(kStrikeState, 0);
  // Without this, a strike begun 0.5 seconds after another would be hidden by the older timer
  // after about 0.33.
  twe.Kill();
  twe = DelayedCall(*this, kShowSeconds, [this] { gameObject().SetActive(false); });
}

}  // namespace oj
