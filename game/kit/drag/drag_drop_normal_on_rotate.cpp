// A drag item that settles at an angle of its own once placed (a pencil lying along its slot).
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropNormalOnRotate : public IDragDropItem {
 public:
  DESCRIBE(DragDropNormalOnRotate, IDragDropItem, Optional(rotate, IsChangeLayer, EventDone))

  void OnUpTrue() override {
    SetOrder(LayerDrop);
    MoveToDrop();
    Tween(touch->myTransform()).LocalRotate({0, 0, rotate}, kLiftSeconds);
    Consume();
    ApplyActivity();
    EventDone.Invoke();
    Done();
  }
  void OnUpFalse() override {
    // With IsChangeLayer the item keeps its drag order, so it stays over what it was dropped on.
    if (!IsChangeLayer) SetOrder(0);
    RotateBack();
    if (IsMoveBegin) MoveHome();
  }

  float rotate = 0;  // degrees, local z angle once placed
  bool IsChangeLayer = false;
  Event<> EventDone;

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
