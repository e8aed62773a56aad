// A dressing item that adds its ingredient by an animation (the mayonnaise squeezed over the
// salad, the beef tipped in from the pan): one tap in its turn plays it, and the animation's
// event shows what it added.
#include "engine/animation/animator.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level004/level4_phase3.h"
#include "game/levels/level004/touch_item_by_order_level4.h"

namespace oj {

class TouchItemByOrderLevel4_Animator : public TouchItemByOrderLevel4 {
 public:
  DESCRIBE(TouchItemByOrderLevel4_Animator, TouchItemByOrderLevel4, Required(anim), Optional(trfSot), Calls(OnEvent))

  static constexpr const char* kTrigger = "OnTrigger";

  void OnTouch() override {
    if (!TakeTurn()) return;
    anim->SetTrigger(kTrigger);
    Finish();
  }

  // The animation's event: the ingredient lands.
  void OnEvent() {
    if (trfSot) trfSot->gameObject().SetActive(true);
    level_link::PlayPut(nullptr);
  }

  Ref<Animator> anim;
  Ref<Transform> trfSot;  // the sauce (or whatever the animation adds), shown by its event
};

}  // namespace oj
