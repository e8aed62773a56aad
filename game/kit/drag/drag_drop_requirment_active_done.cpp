// The partner of a DragDropNonDone: it can only be placed once that item has been placed, and
// each placement brings the partner one step nearer to counting.
#include "game/kit/drag/drag_drop_non_done.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropRequirmentActiveDone : public IDragDropItem {
 public:
  DESCRIBE(DragDropRequirmentActiveDone, IDragDropItem, Required(dragDropNonDone))

  static constexpr float kSettleSeconds = 0.1f;

  void OnUpTrue() override {
    if (!Consumed(dragDropNonDone->touch)) {
      OnUpFalse();  // the partner is not placed yet: no penalty
      return;
    }
    SetOrder(LayerDrop);
    MoveToDrop(kSettleSeconds);
    Consume();
    Done();
    ApplyActivity();
    dragDropNonDone->OnDone();
  }
  void OnUpFalse() override {
    SetOrder(0);
    RotateBack(kSettleSeconds);
  }

  Ref<DragDropNonDone> dragDropNonDone;

 protected:
  void Start() override { StartAndSubscribe(false); }
};

}  // namespace oj
