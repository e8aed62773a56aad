// Pulled out of its holder: the item starts inside its slot's trigger, so leaving the trigger
// arms the slot and coming back disarms it. Released out of the holder during its step, it
// fills the slot and jumps away out of the picture.
#include "engine/tween/tween.h"
#include "game/kit/step/item_drag_jorv.h"
#include "game/kit/step/item_drop_jorv.h"

namespace oj {

class ItemDrag_Touch_Jorv : public ItemDrag_Jorv {
 public:
  DESCRIBE(ItemDrag_Touch_Jorv, ItemDrag_Jorv)

  static constexpr float kAwayX = 20;  // units to the right of home where it lands
  static constexpr float kJumpHeight = 1;
  static constexpr float kJumpSeconds = 0.2f;

  void OnTrigger(Collider2D&) override {
    if (!isDone) itemDrop_Jorv = nullptr;
  }
  void OnExitTrigger(Collider2D& other) override {
    if (isDone) return;
    if (auto* slot = other.gameObject().GetComponent<ItemDrop_Jorv>()) itemDrop_Jorv = slot;
  }
  void OnDrop() override {
    if (!isMove) return;
    isMove = false;
    if (isDone) return;
    ItemDrop_Jorv* slot = itemDrop_Jorv.get();
    if (!slot || slot->isDone) {
      Tween(transform()).LocalMove(point, kReturnSeconds);
      return;
    }
    if (!InOwnStep()) return;
    isDone = true;
    if (Collider2D* c = Col()) c->SetEnabled(false);
    slot->GetItem(this);
    Tween(transform()).Jump({point.x + kAwayX, point.y, point.z}, kJumpHeight, 1, kJumpSeconds);
  }
};

}  // namespace oj
