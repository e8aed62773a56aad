// A pouring vessel: held with its spout over the target box it tips and pours, a stream grows
// under the spout and the container fills up to this vessel's end level; taken away, the
// stream detaches and falls, and the next pour uses the next stream.
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/step/item_step.h"
#include "game/kit/step/item_target_box.h"
#include "game/kit/step/water_pour.h"

namespace oj {

class ItemDrag_Pour : public ItemDrag_Jorv {
 public:
  DESCRIBE(ItemDrag_Pour, ItemDrag_Jorv, Required(itemStep, Point, WaterPours, progressWater, itemTarget),
           Optional(rotateZBase, progressEnd, WaterFirst), Calls(DonePour))

  static constexpr float kTurnSeconds = 0.2f;
  static constexpr float kHomeSeconds = 0.35f;
  static constexpr float kAboveFinger = 1;  // units the vessel is held above the pointer

  void OnDrag() override {
    if (!isMove) {
      isMove = true;
      Tween(transform()).LocalRotate({0, 0, rotateZBase}, kTurnSeconds);
    }
    if (isDone) return;
    Vec3 p = PointerWorld();
    SetPosition({p.x, p.y + kAboveFinger, HeldZ()});
    if (!InOwnStep()) return;
    if (itemTarget->IsObjectInBox(*Point)) {
      WaterPour& stream = Current();
      stream.OnReset();
      stream.On(*Point, *progressWater);
      if (progressWater->progress >= progressEnd) {
        DonePour();
        ShowFirst(false);
      } else {
        ShowFirst(true);
      }
    } else {
      Detach();
    }
  }
  void OnDrop() override {
    isMove = false;
    Tween(transform()).LocalRotate({0, 0, 0}, kTurnSeconds);
    Tween(transform()).LocalMove(point, kHomeSeconds);
    if (InOwnStep()) Detach();
    ShowFirst(false);
  }
  void OnTrigger(Collider2D&) override {}
  void OnExitTrigger(Collider2D&) override {}

  void DonePour() {
    if (isDone) return;
    Current().Off(*progressWater);
    if (Collider2D* c = Col()) c->SetEnabled(false);
    isDone = true;
    itemStep->IsDoneDrag();
    TouchState(false);
  }

  Ref<ItemStep> itemStep;
  float rotateZBase = 0;                   // degrees about z while held
  Ref<Transform> Point;                    // the spout
  std::vector<Ref<WaterPour>> WaterPours;  // used in turn
  int indexPour = 0;
  float progressEnd = 1;  // the level this vessel fills to
  Ref<ProgressWater> progressWater;
  Ref<GameObject> WaterFirst;  // the stream's start at the spout while pouring
  Ref<ItemTargetBox> itemTarget;

 private:
  WaterPour& Current() { return *WaterPours.at(static_cast<size_t>(indexPour)); }
  void ShowFirst(bool on) {
    if (WaterFirst) WaterFirst->SetActive(on);
  }
  // Out of the box: the container aims for this vessel's level, the stream falls away and the
  // next one is made ready.
  void Detach() {
    progressWater->progressEnd = progressEnd;
    Current().Off(*progressWater);
    indexPour = (indexPour + 1) % static_cast<int>(WaterPours.size());
    ShowFirst(false);
  }
};

}  // namespace oj
