// A part of the teddy, carried a unit above the finger onto its own outline and sewn on there.
// It takes its own place only, and goes home from anywhere else. Its collider goes off once it
// has settled, 0.3 s after the drop; until then it can be picked up again.
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "game/kit/drag/drag_item_h.h"
#include "game/levels/level062/level62_track_done_item_h.h"

namespace oj {

class DragDropOneToOneReset_H : public DragItem_H {
 public:
  DESCRIBE(DragDropOneToOneReset_H, DragItem_H, Calls(ActiveFalse))

  static constexpr float kSettleSeconds = 0.3f;  // the move onto the outline

  DragDropOneToOneReset_H() {
    lifted = true;
    placeSeconds = kSettleSeconds;
    consume = DragConsume::ColliderOnArrival;
  }

  // No further presses.
  void ActiveFalse() {
    if (col) col->SetEnabled(false);
  }

 protected:
  void OnPlaced(Transform& /*target*/, int /*index*/) override {
    if (!Level62_TrackDoneItem_H::Intance) {
      LogError(Describe() + ": placed, but the scene has no tracker to report to");
      return;
    }
    Level62_TrackDoneItem_H::Intance->RemoveItem(this);
  }
};

}  // namespace oj
