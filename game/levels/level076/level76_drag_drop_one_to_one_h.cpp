// A thing for the hamper, lifted a unit above the finger and let go over its own place: near
// enough (a box round the place, compared in the shared frame of items and places) it drops in
// and is struck off the hamper's list; anywhere else it stays where it was let go.
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "game/kit/drag/drag_item_h.h"
#include "game/levels/level076/level76_box_h.h"

namespace oj {

class Level76_DragDropOneToOne_H : public DragItem_H {
 public:
  DESCRIBE(Level76_DragDropOneToOne_H, DragItem_H, Required(dropTarget, trackFill))

  Level76_DragDropOneToOne_H() {
    lifted = true;
    localHitTest = true;
    miss = DragMiss::StayWhereReleased;
  }

  Ref<Transform> dropTarget;     // the item's one place
  Ref<Level76_Box_H> trackFill;  // the hamper to report to

 protected:
  void Start() override {
    trfDrop = dropTarget;
    DragItem_H::Start();
  }
  void OnPlaced(Transform& /*target*/, int /*index*/) override {
    if (!trackFill) {
      LogError(Describe() + ": packed, but it has no hamper to report to");
      return;
    }
    trackFill->TrackFullBox(this);
  }
};

}  // namespace oj
