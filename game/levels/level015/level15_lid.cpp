/*
 * Carries the lid by its touch and decides each release in OnUp, the only method here that changes
 * IsClose; a closed lid still counts as closed while held.
 */
#include "game/levels/level015/level15_lid.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level15_Lid::Start() {
  touch->eventOnMouseDown.Connect(this, &Level15_Lid::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level15_Lid::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level15_Lid::OnUp);
  posBegin = Vec2(localPosition());
}

void Level15_Lid::OnDown() { carry::Lift(*this, touch->myTransform(), clipPick); }

void Level15_Lid::OnDrag() { carry::Follow(*touch); }

void Level15_Lid::OnUp() {
  Transform& t = touch->myTransform();
  carry::Settle(*this, t);
  level_link::PlayPut(clipPut);
  // Needs an open lid, so a closed one let go over the jug still opens. From the drop point, 1.0
  // across and 0.5 up closes; 1.0 up misses.
  if (!IsClose && carry::HitBox(t.position(), trfDrop->position(), kReach)) {
    IsClose = true;
    Tween(t).LocalMove(trfDrop->localPosition(), carry::kHomeSeconds);
    return;
  }
  // A miss, or the closed lid lifted off: either way it lies open where it started.
  IsClose = false;
  carry::GoHome(*this, t, posBegin);
}

}  // namespace oj
