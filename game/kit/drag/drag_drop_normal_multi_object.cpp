// A drag item drawn by several sprites that all change order together.
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/drag/drag_drop_active_drop.h"

namespace oj {

class DragDropNormalMultiObject : public DragDropActiveDrop {
 public:
  DESCRIBE(DragDropNormalMultiObject, DragDropActiveDrop, Optional(listSprites))

  // Its own lift: no depth stacking, no sorting layer and no pick sound.
  void OnDown() override {
    Transform& t = touch->myTransform();
    Tween(t).Scale(carry::kLiftScale, kLiftSeconds);
    Tween(t).Rotate({0, 0, 0}, kLiftSeconds);
    SetOrders(LayerDrag);
  }
  void OnUpTrue() override {
    SetOrders(LayerDrop);
    MoveToDrop();
    Consume();
    Done();
    ApplyActivity();
  }
  void OnUpFalse() override {
    SetOrders(0);
    RotateBack();
  }

  std::vector<Ref<SpriteRenderer>> listSprites;

 private:
  void SetOrders(int order) {
    for (auto& s : listSprites)
      if (s) s->SetSortingOrder(order);
  }
};

}  // namespace oj
