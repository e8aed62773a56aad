/*
 * Passes the outcome of each lid drop on to the ribbon: OnPlaced sets its canAction and OnMissed
 * clears it, and the ribbon's TestRelease refuses to tie while it is false.
 */
#include "game/levels/level069/level69_lid_h.h"

#include "engine/tween/tween.h"
#include "game/levels/level069/level69_ribbon_h.h"

namespace oj {

Level69_Lid_H::Level69_Lid_H() {
  consume = DragConsume::Touch;
  miss = DragMiss::GoHome;
}

void Level69_Lid_H::Start() {
  DragItem_H::Start();
  rotateBegin = kTilt;
}

void Level69_Lid_H::CallStart() { posBegin = Carried().localPosition(); }

void Level69_Lid_H::OnPlaced(Transform& /*target*/, int /*index*/) { level69_Ribbon_H->canAction = true; }

void Level69_Lid_H::OnMissed() { level69_Ribbon_H->canAction = false; }

}  // namespace oj
