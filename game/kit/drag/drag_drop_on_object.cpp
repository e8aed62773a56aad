// A drag item that reveals an object once placed (a lid shown closed, a filled slot).
#include "engine/core/event.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropOnObject : public IDragDropItem {
 public:
  DESCRIBE(DragDropOnObject, IDragDropItem, Optional(sprOn, ClickEvent), Calls(SetSpriteOn))

  void OnUpTrue() override {
    SetOrder(LayerDrop);
    MoveToDrop();
    Consume();
    Show(sprOn, true);
    ClickEvent.Invoke();
    ApplyActivity();
    Done();
  }
  void OnUpFalse() override { StandardReturn(); }

  // Set-up helper: the target itself is what shows, when it draws a sprite.
  void SetSpriteOn() {
    if (trfDrop && trfDrop->gameObject().GetComponent<SpriteRenderer>()) sprOn = trfDrop;
  }

  Ref<Transform> sprOn;  // shown once placed
  Event<> ClickEvent;

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
