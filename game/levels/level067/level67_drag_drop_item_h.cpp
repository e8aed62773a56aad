// A thing to put into the basket of the tidying level. Dropped over the basket once it stands in
// its place, it shrinks and sinks to its own resting point inside, then vanishes (the basket
// shows it from then on, through `ClickEvent`); dropped anywhere else, or before the basket is
// down, it goes back where it was.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/drag_item_h.h"
#include "game/levels/level067/level67_basket_h.h"

namespace oj {

class Level67_DragDropItem_H : public DragItem_H {
 public:
  DESCRIBE(Level67_DragDropItem_H, DragItem_H, Required(correctForms), Optional(ClickEvent), Calls(ActiveFalse))

  static constexpr float kInsideScale = 0.6f;    // its size inside the basket
  static constexpr float kShrinkSeconds = 0.2f;  // to that size
  static constexpr float kSinkSeconds = 0.5f;    // to its resting point

  Level67_DragDropItem_H() {
    placeSeconds = kSinkSeconds;
    consume = DragConsume::Nothing;  // it vanishes once it has sunk in
    reportDone = false;              // it reports after its event
  }

  // Gone into the basket: this component off and its object hidden.
  void ActiveFalse() {
    SetEnabled(false);
    gameObject().SetActive(false);
  }

  Ref<Transform> correctForms;  // its resting point inside the basket
  Event<> ClickEvent;           // raised when it goes in

 protected:
  bool Accepts(const Transform& target) const override {
    const auto* basket = target.gameObject().GetComponent<Level67_Basket_H>();
    return basket && basket->canDrop;
  }
  Vec3 PlacePoint(const Transform& /*target*/) const override { return correctForms->position(); }
  void OnPlaced(Transform& /*target*/, int /*index*/) override {
    Tween(Carried()).Scale(kInsideScale, kShrinkSeconds);
    ClickEvent.Invoke();
    Done();
  }
  void OnSettled() override { ActiveFalse(); }
};

}  // namespace oj
