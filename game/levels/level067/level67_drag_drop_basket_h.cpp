// The empty basket of the tidying level, carried to its place: set down within `distance` of
// it, the carried one vanishes and the standing basket shows there, open for the things.
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "game/kit/drag/drag_item_h.h"
#include "game/kit/effects/emoji_control.h"
#include "game/levels/level067/level67_basket_h.h"

namespace oj {

class Level67_DragDropBasket_H : public DragItem_H {
 public:
  DESCRIBE(Level67_DragDropBasket_H, DragItem_H, Required(level67_Basket_H, basket_object), Optional(emojiControl),
           Calls(ActiveFalse))

  Level67_DragDropBasket_H() {
    hitShape = DragHitShape::Round;
    // Its own order is left alone, and it reports once the standing basket is in place.
    itemLayer = false;
    consume = DragConsume::Nothing;
    reportDone = false;
  }

  // Put away for good: this component off and its object hidden.
  void ActiveFalse() {
    SetEnabled(false);
    gameObject().SetActive(false);
  }

  Ref<Level67_Basket_H> level67_Basket_H;  // the place's flag, raised when the basket is down
  Ref<GameObject> basket_object;           // the standing basket, shown in its place
  Ref<EmojiControl> emojiControl;          // the reaction face, when the scene has one

 protected:
  void OnPlaced(Transform& /*target*/, int /*index*/) override {
    level67_Basket_H->canDrop = true;
    basket_object->SetActive(true);
    ActiveFalse();
    Done();
    if (emojiControl) emojiControl->OnLove();
  }
};

}  // namespace oj
