// A cut flower carried to the vase. Let go anywhere within `distance` of the vase's mouth, it goes
// into the first free place of its own kind (`correctForms`, tried in order): the loose flower
// goes, and the place's standing flower, hidden until now, shows in the vase instead.
#include <span>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "game/kit/drag/drag_item_h.h"
#include "game/kit/drop/transform_target_drop.h"
#include "game/kit/drop/transform_target_phase_h.h"

namespace oj {

class DragDropItemNormalLevel58_H : public DragItem_H {
 public:
  DESCRIBE(DragDropItemNormalLevel58_H, DragItem_H, Required(correctForms), Calls(ActiveFalse))

  DragDropItemNormalLevel58_H() {
    pressSeconds = kPressSeconds;
    keepZ = true;
    takeDepth = true;
    hitShape = DragHitShape::Round;
    zoneDrop = true;
  }

  // Out of play for good: the collider and this component off, the object hidden.
  void ActiveFalse() {
    if (col) col->SetEnabled(false);
    SetEnabled(false);
    gameObject().SetActive(false);
  }

  std::vector<Ref<TransformTargetDrop>> correctForms;  // the places this flower may take, in order

 protected:
  std::span<Ref<TransformTargetDrop>> Targets() override { return correctForms; }

  void Consume() override {
    // Put on its place at once: the move that follows runs on the hidden object.
    const Vec3 at = placedOn()->position();
    transform().SetPosition({at.x, at.y, 0});
    ActiveFalse();
  }

  void OnPlaced(Transform& target, int /*index*/) override {
    if (auto* look = target.gameObject().GetComponent<TransformTargetPhase_H>()) look->SetActiveItem();
  }

 private:
  static constexpr float kPressSeconds = 0.2f;  // the grow on press and the shrink on release
};

}  // namespace oj
