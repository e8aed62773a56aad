// A drag item that needs several touches consumed first; placed, it shows and hides objects and
// takes its final angle at once.
#include <vector>

#include "engine/core/event.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropRequirmentOnObject : public IDragDropItem {
 public:
  DESCRIBE(DragDropRequirmentOnObject, IDragDropItem, Optional(touchRequirments, sprOn, sprHide, rotate, EventDone))

  void OnUpTrue() override {
    if (RefuseEarlyDrop(AllConsumed(touchRequirments))) return;
    SetOrder(LayerDrop);
    MoveToDrop();
    Consume();
    for (auto& t : sprOn) Show(t, true);
    for (auto& t : sprHide) Show(t, false);
    EventDone.Invoke();
    ApplyActivity();
    transform().SetLocalEulerAngles({0, 0, rotate});
    Done();
  }
  void OnUpFalse() override { StandardReturn(); }

  std::vector<Ref<TouchSpriteRenderer>> touchRequirments;  // all must be consumed first
  std::vector<Ref<Transform>> sprOn;                       // shown once placed
  std::vector<Ref<Transform>> sprHide;                     // hidden once placed
  float rotate = 0;                                        // degrees, the placed local angle
  Event<> EventDone;

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
