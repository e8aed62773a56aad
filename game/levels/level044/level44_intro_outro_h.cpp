/*
 * Keeps the outro hidden until the list of buttons, shortened by their reports, runs empty.
 */
#include "game/levels/level044/level44_intro_outro_h.h"

#include <algorithm>

namespace oj {

void Level44_IntroOutro_H::Start() { _outroAnim->gameObject().SetActive(false); }

void Level44_IntroOutro_H::TrackDoneLevel(ItemGame* item) {
  const auto before = itemGames.size();
  std::erase_if(itemGames, [item](const Ref<ItemGame>& g) { return g.get() == item; });
  // Without the test on the earlier size, a report arriving at an already empty list would
  // schedule the outro again.
  if (itemGames.empty() && before > 0) Invoke("PlayAnim", kOutroDelay);
}

void Level44_IntroOutro_H::PlayAnim() { _outroAnim->gameObject().SetActive(true); }

}  // namespace oj
