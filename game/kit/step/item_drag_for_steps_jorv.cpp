// Put on a spot: dropped within `radius` of its target during its step it is done; otherwise it
// goes back to its point, or (without isReturnPoint) stays where it was dropped and makes that
// its new point.
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/kit/step/item_step.h"

namespace oj {

class ItemDragForSteps_Jorv : public ItemDrag_Jorv {
 public:
  DESCRIBE(ItemDragForSteps_Jorv, ItemDrag_Jorv, Required(itemStep, ObjTarget),
           Optional(radius, ObjHides, ObjShows, isReturnPoint))

  static constexpr float kTurnSeconds = 0.2f;

  void OnStart() override {
    ItemDrag_Jorv::OnStart();
    rotateZ = ZDegrees(transform().localRotation());
  }
  void OnDrag() override {
    LiftUpright(kTurnSeconds);
    ItemDrag_Jorv::OnDrag();
  }
  void OnDrop() override {
    if (!isMove) return;
    isMove = false;
    if (isDone) return;
    SetDown(rotateZ, kTurnSeconds);
    if (InOwnStep() && glm::distance(Vec2(position()), Vec2(ObjTarget->position())) <= radius) {
      for (auto& o : ObjHides)
        if (o) o->SetActive(false);
      for (auto& o : ObjShows)
        if (o) o->SetActive(true);
      level_link::PlayClip(_clipDone);
      isDone = true;
      if (Collider2D* c = Col()) c->SetEnabled(false);
      itemStep->IsDoneDrag();
      return;
    }
    if (isReturnPoint) {
      SetLocalPosition(point);
    } else {
      point = localPosition();
    }
    TouchState(false);
    itemStep->SortPoint(this);
  }

  Ref<Transform> ObjTarget;
  float radius = 0;  // units from the target that count as on it (inclusive)
  std::vector<Ref<GameObject>> ObjHides;
  std::vector<Ref<GameObject>> ObjShows;
  Ref<ItemStep> itemStep;
  float rotateZ = 0;  // degrees, its angle at start
  bool isReturnPoint = false;
};

}  // namespace oj
