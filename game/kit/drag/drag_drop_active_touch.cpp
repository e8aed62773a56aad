// A drag item that, once placed, makes other touches pressable (a lid that frees what it held).
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropActiveTouch : public IDragDropItem {
 public:
  DESCRIBE(DragDropActiveTouch, IDragDropItem, Optional(touchs))

  void OnUpTrue() override {
    // The order changes when the item has arrived, so it passes over what lies on the way.
    Tween(touch->myTransform()).LocalMove(localPositionDrop, kLiftSeconds).OnComplete([this] { SetOrder(LayerDrop); });
    Consume();
    for (auto& t : touchs)
      if (t) t->ActiveTrue();
    ApplyActivity();
    Done();
  }
  void OnUpFalse() override { StandardReturn(); }

  std::vector<Ref<TouchSpriteRenderer>> touchs;  // enabled again once placed

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
