/*
 * Removes reporting items from the list and, once it is empty, sets ended_ before the hooks so
 * that the ending runs once.
 */
#include "game/kit/item/tracker.h"

#include <algorithm>

namespace oj {

void Tracker::RemoveItem(ItemGame* item) {
  std::erase_if(itemGames, [item](const Ref<ItemGame>& r) { return r.get() == item; });
  if (!itemGames.empty() || ended_) return;
  ended_ = true;
  OnEmptied();
  if (ending == TrackerEnding::AtOnce) {
    DoneLevel();
    return;
  }
  if (effect) effect->gameObject().SetActive(true);
  Invoke("DoneLevel", kDoneDelay);
}

}  // namespace oj
