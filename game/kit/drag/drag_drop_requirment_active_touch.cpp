// A drag item that waits for its requirement and, once placed, makes other touches pressable.
#include <vector>

#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropRequirmentActiveTouch : public IDragDropItem {
 public:
  DESCRIBE(DragDropRequirmentActiveTouch, IDragDropItem, Required(touchRequirment), Optional(touchActive))

  void OnUpTrue() override {
    if (RefuseEarlyDrop(Consumed(touchRequirment))) return;
    SetOrder(LayerDrop);
    MoveToDrop();
    Consume();
    ApplyActivity();
    for (auto& t : touchActive)
      if (t) t->ActiveTrue();
    Done();
  }
  void OnUpFalse() override { StandardReturn(); }

  Ref<TouchSpriteRenderer> touchRequirment;           // must be consumed first
  std::vector<Ref<TouchSpriteRenderer>> touchActive;  // enabled again once placed

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
