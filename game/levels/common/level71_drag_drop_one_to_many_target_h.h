#pragma once
// A thing to put away in level 71 (and, with a rest pose of its own, in 79): lifted, it is held a unit above the finger
// and goes into the first free slot of its list that it is dropped over. There the slot's own picture stands in for it
// and it goes; dropped anywhere else it turns back and stays where it was let go. It takes its own collider's presses,
// drags and releases, even while play is frozen: a placing that lands then is held by the level until play goes on.
#include <vector>

#include "engine/physics/collider_2d.h"
#include "game/kit/drag/drag_item_h.h"
#include "game/levels/common/level71_target_drop_h.h"
#include "game/levels/common/level71_track_fill_h.h"

namespace oj {

class Level71_DragDropOneToManyTarget_H : public DragItem_H {
 public:
  DESCRIBE(Level71_DragDropOneToManyTarget_H, DragItem_H, Required(level71_TrackFill_H, dropTargets),
           Calls(ActiveFalse))

  Level71_DragDropOneToManyTarget_H() {
    lifted = true;
    miss = DragMiss::StayWhereReleased;
    consume = DragConsume::Nothing;  // it goes once it has reported
    ignoreWhileFrozen = false;
  }

  // Gone: the slot's picture shows it from now on.
  void ActiveFalse() { gameObject().SetActive(false); }

  Ref<Level71_TrackFill_H> level71_TrackFill_H;        // told once it is placed
  std::vector<Ref<Level71_TargetDrop_H>> dropTargets;  // the slots it may go to, tried in order

 protected:
  void Start() override {
    trfDrops.assign(dropTargets.begin(), dropTargets.end());
    DragItem_H::Start();
  }
  void OnPlaced(Transform& /*target*/, int /*index*/) override {
    level71_TrackFill_H->TrackFill(this);
    ActiveFalse();
  }
};

}  // namespace oj
