// One tool, many spots: the item lights each dark target its head is brought to and dropped
// on, and is placed (and counts) when `countTarget` targets are lit. Between lights it stays
// where it was dropped, still lifted, ready for the next target.
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/drag/drag_drop_requirment.h"

namespace oj {

class DragDropRequirementMultiActive : public DragDropRequirment {
 public:
  DESCRIBE(DragDropRequirementMultiActive, DragDropRequirment, Required(transHead),
           Optional(listTransTargets, minDistance, countTarget))

  static constexpr float kQuickSeconds = 0.1f;
  static constexpr float kLightSeconds = 0.2f;

  void OnDrag() override {
    IDragDropItem::OnDrag();
    trfDrop = nullptr;
    Vec2 head(transHead->position());
    for (auto& t : listTransTargets)
      if (t && glm::distance(Vec2(t->position()), head) < minDistance) {
        trfDrop = t;
        break;
      }
  }
  void OnUpTrue() override {
    if (!RequirementMet()) {
      OnUpFalse();  // no penalty
      return;
    }
    if (auto* sprite = trfDrop->gameObject().GetComponent<SpriteRenderer>();
        sprite && sprite->color.a <= 0 && countTarget > 0) {
      --countTarget;
      sprite->SetAlpha(0);
      Tween(*sprite).Fade(1, kLightSeconds);
    }
    if (countTarget != 0) return;
    SetOrder(LayerDrop);
    MoveToDrop(kQuickSeconds);
    Consume();
    Done();
    ApplyActivity();
    SwapSprite(
        "[DragDropRequirement] check reference spriteNeedToChange and resultSprite if have sprite need to be "
        "change");
  }
  void OnUpFalse() override {
    SetOrder(0);
    RotateBack(kQuickSeconds);
  }

  std::vector<Ref<Transform>> listTransTargets;  // the spots, each with a sprite that starts at alpha 0
  Ref<Transform> transHead;                      // the tool's tip
  float minDistance = 1;                         // units from the head to a spot
  int countTarget = 0;                           // spots still to light; raised to the number of spots

 protected:
  void Start() override {
    DragDropRequirment::Start();
    const auto n = static_cast<int>(listTransTargets.size());
    if (countTarget < n) countTarget = n;
  }
};

}  // namespace oj
