#pragma once
// A piece of clothing of level 79: it waits in the bag, hidden and untouchable, until the bag
// hands it out; it then flies to its rest pose, which is stored with the scene. Lifted, it is
// held a unit above the finger and goes into the first free slot of its list that it is dropped
// over, where the slot's own picture stands in for it; dropped anywhere else it turns back and
// stays where it was let go. It takes its own collider's presses, drags and releases, even while
// play is frozen: a placing that lands then is held by the level until play goes on.
#include <vector>

#include "engine/physics/collider_2d.h"
#include "game/kit/drag/drag_item_h.h"
#include "game/levels/common/level71_target_drop_h.h"
#include "game/levels/common/level71_track_fill_h.h"

namespace oj {

class Level79_DragDropOneToManyTarget_H : public DragItem_H {
 public:
  DESCRIBE(Level79_DragDropOneToManyTarget_H, DragItem_H, Required(level71_TrackFill_H, dropTargets),
           Calls(ActiveFalse, UpdateReferences))

  Level79_DragDropOneToManyTarget_H() {
    lifted = true;
    miss = DragMiss::StayWhereReleased;
    consume = DragConsume::Nothing;  // it goes once it has reported
    ignoreWhileFrozen = false;
    bakedRest = true;
  }

  // Gone: the slot's picture shows it from now on.
  void ActiveFalse() { gameObject().SetActive(false); }
  // Editing: stores the rest pose from where the piece is placed in the scene.
  void UpdateReferences() { BakeRest(); }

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
