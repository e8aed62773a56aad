// Requirement items that snap to one point of a pattern (MultiPositionControl) near where they
// are dropped: pegs on a board, candles on a cake. Dropped inside the target's box but more
// than 1 unit from every free point (on x or on y), they go back without penalty.
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/idrag_drop_item.h"
#include "game/kit/drop/multi_position_control.h"

namespace oj {

// What both snapping members share: their requirements, the objects they switch and the snap.
class DragDropRequirmentMultiPositionBase : public IDragDropItem {
 public:
  DESCRIBE(DragDropRequirmentMultiPositionBase, IDragDropItem, Required(multiPositionControl),
           Optional(touchRequirments, sprOn, sprHide))

  static constexpr float kSnapRadius = 1.0f;  // units, on x and on y

  bool RequirementsMet() const { return AllConsumed(touchRequirments); }

  void OnUpTrue() override {
    if (RefuseEarlyDrop(RequirementsMet())) return;
    float angle = 0;
    Vec3 point{0, 0, 0};
    if (!multiPositionControl->GetPositionByDistance(touch->myTransform().position(), kSnapRadius, angle, point)) {
      OnUpFalse();
      return;
    }
    SetOrder(LayerDrop);
    Tween(touch->myTransform()).LocalMove(point + SnapDelta(), kLiftSeconds);
    Tween(touch->myTransform()).Rotate({0, 0, angle}, kLiftSeconds);
    Consume();
    for (auto& t : sprOn) Show(t, true);
    for (auto& t : sprHide) Show(t, false);
    AfterSnap();
    Done();
  }
  void OnUpFalse() override { StandardReturn(); }

  std::vector<Ref<TouchSpriteRenderer>> touchRequirments;  // all must be consumed first
  std::vector<Ref<Transform>> sprOn;                       // shown once placed
  std::vector<Ref<Transform>> sprHide;                     // hidden once placed
  Ref<MultiPositionControl> multiPositionControl;          // the pattern

 protected:
  void Start() override { StartAndSubscribe(); }
  virtual Vec3 SnapDelta() const { return {0, 0, 0}; }
  // The member's own steps between the hide list and Done (activity included).
  virtual void AfterSnap() = 0;
};

class DragDropRequirmentOnObjectMultiPosition : public DragDropRequirmentMultiPositionBase {
 public:
  DESCRIBE(DragDropRequirmentOnObjectMultiPosition, DragDropRequirmentMultiPositionBase,
           Optional(sprOnDrags, ClickEvent))

  void OnDown() override {
    IDragDropItem::OnDown();
    if (!sprOnDrags.empty() && RequirementsMet())
      for (auto& t : sprOnDrags) Show(t, true);
  }
  void OnUp() override {
    IDragDropItem::OnUp();
    if (!sprOnDrags.empty() && RequirementsMet())
      for (auto& t : sprOnDrags) Show(t, false);
  }

  std::vector<Ref<Transform>> sprOnDrags;  // shown while held, once the requirements are met
  Event<> ClickEvent;

 protected:
  void AfterSnap() override {
    ClickEvent.Invoke();
    ApplyActivity();
  }
};

class DragDropRequirmentOnObjectMultiPosition1 : public DragDropRequirmentMultiPositionBase {
 public:
  DESCRIBE(DragDropRequirmentOnObjectMultiPosition1, DragDropRequirmentMultiPositionBase,
           Optional(IsShowShape, delta, Events))

  void OnDown() override {
    IDragDropItem::OnDown();
    if (IsShowShape) multiPositionControl->gameObject().SetActive(true);
  }
  void OnUp() override {
    IDragDropItem::OnUp();
    if (IsShowShape) multiPositionControl->gameObject().SetActive(false);
  }

  bool IsShowShape = false;  // the pattern is visible while the item is held
  Vec3 delta{0, 0, 0};       // added to the snap point
  Event<> Events;

 protected:
  Vec3 SnapDelta() const override { return delta; }
  void AfterSnap() override {
    ApplyActivity();
    Events.Invoke();
  }
};

}  // namespace oj
