/*
 * Strikes packed items off a shared list and, when none is left, shows the hidden lid and slides
 * it in.
 */
#include "game/levels/level069/level69_track_fill_box_h.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level69_TrackFillBox_H::Start() { lidBox->gameObject().SetActive(false); }

void Level69_TrackFillBox_H::TrackFill(ItemGame* item) {
  std::erase_if(itemGames, [item](const Ref<ItemGame>& i) { return i.get() == item; });
  if (!itemGames.empty()) return;
  Transform& lid = lidBox->transform();
  lid.gameObject().SetActive(true);
  Tween(lid).LocalMove(kLidArrival, kLidArrivalSeconds).Ease(Ease::InOutBack).OnComplete([this, &lid] {
    Tween(lid).LocalRotate({0, 0, kLidTilt}, DragItem_H::kMoveSeconds);
    // Called only on arrival: taken during the slide, the waiting place would be some point along
    // the way.
    lidBox->CallStart();
    level_link::PlayPut(nullptr);
  });
}

}  // namespace oj
