// A drag item that fires its scene event once it is placed, just before it counts.
#include "engine/core/event.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropNormalActionEvent : public IDragDropItem {
 public:
  DESCRIBE(DragDropNormalActionEvent, IDragDropItem, Optional(EventDone))

  void OnUpTrue() override {
    SetOrder(LayerDrop);
    MoveToDrop();
    Consume();
    ApplyActivity();
    EventDone.Invoke();
    Done();
  }
  void OnUpFalse() override { StandardReturn(); }

  Event<> EventDone;

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
