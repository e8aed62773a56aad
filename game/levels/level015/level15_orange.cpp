// The orange, carried from the fruit bowl into the open jug.
#include "engine/core/event.h"
#include "game/kit/drag/idrag_drop_item.h"
#include "game/levels/level015/level15_lid.h"

namespace oj {

class Level15_Orange : public IDragDropItem {
 public:
  DESCRIBE(Level15_Orange, IDragDropItem, Required(lid), Optional(IsChangeLayer, EventDone))

  void OnUpTrue() override {
    // The jug is shut: the orange bounces off the lid.
    if (lid->IsClose) {
      OnUpFalse();
      return;
    }
    SetOrder(LayerDrop);
    MoveToDrop();
    Consume();
    EventDone.Invoke();
    ApplyActivity();
    Done();
  }

  void OnUpFalse() override {
    if (!IsChangeLayer) SetOrder(0);
    RotateBack();
    if (IsMoveBegin) MoveHome();
  }

  bool IsChangeLayer = false;  // keep the drag order after a miss
  Ref<Level15_Lid> lid;
  Event<> EventDone;  // the orange has gone into the jug

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
