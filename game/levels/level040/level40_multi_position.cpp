/*
 * Matches a dropped position against two parallel lists, where one index must mean the same place
 * in both. Awake evens out their lengths, and Check keeps them paired by erasing from both.
 */
#include "game/levels/level040/level40_multi_position.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/log.h"
#include "game/kit/drag/carry.h"
#include "game/levels/level040/level40_hammer.h"

namespace oj {

void Level40_MultiPosition::Awake() {
  // The two lists are walked as pairs: a place without its picture would be filled with nothing.
  if (trfOn.size() != trfOff.size()) {
    LogError("Level40_MultiPosition: " + std::to_string(trfOn.size()) + " places but " + std::to_string(trfOff.size()) +
             " pictures");
    // With 5 places and 4 pictures n is 4: the fifth place leaves the list and can no longer take
    // a pane.
    const std::size_t n = std::min(trfOn.size(), trfOff.size());
    trfOn.resize(n);
    trfOff.resize(n);
  }
}

bool Level40_MultiPosition::Check(Vec3 position) {
  for (std::size_t i = 0; i < trfOn.size(); ++i) {
    Transform& place = *trfOn[i];
    if (!carry::HitBox(position, place.position(), hixBox)) continue;
    if (Level40_Hammer::Instance) Level40_Hammer::Instance->SetPosition(place);
    place.gameObject().SetActive(false);
    trfOff[i]->gameObject().SetActive(true);
    trfOn.erase(trfOn.begin() + static_cast<std::ptrdiff_t>(i));
    trfOff.erase(trfOff.begin() + static_cast<std::ptrdiff_t>(i));
    // Fires inside the call that fills the last place, before the caller gets its true; lists that
    // start out empty never fire it.
    if (trfOn.empty()) EventDone.Invoke();
    return true;
  }
  return false;
}

}  // namespace oj
