// A thing to lay on the table: carried onto its own outline it settles there and counts. Let go
// anywhere else it stays where it was let go, only turning back to the angle it lay at, and can be
// picked up again from there.
#include "engine/physics/collider_2d.h"
#include "game/kit/drag/drag_item_h.h"

namespace oj {

class Level66_DragDropOneToOne : public DragItem_H {
 public:
  DESCRIBE(Level66_DragDropOneToOne, DragItem_H, Calls(ActiveFalse))

  Level66_DragDropOneToOne() {
    miss = DragMiss::StayWhereReleased;
    consume = DragConsume::Collider;
  }

  // No further presses.
  void ActiveFalse() {
    if (col) col->SetEnabled(false);
  }
};

}  // namespace oj
