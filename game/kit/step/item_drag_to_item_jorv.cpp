// A tool whose tip touches each target of a list (a brush dabbing spots, a finger pressing
// buttons). It finishes through the step's slots test, so it needs a step to itself.
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/kit/step/item_for_drag_jorv.h"
#include "game/kit/step/item_step.h"

namespace oj {

class ItemDragToItem_Jorv : public ItemDrag_Jorv {
 public:
  DESCRIBE(ItemDragToItem_Jorv, ItemDrag_Jorv, Required(itemStep, Objpoint),
           Optional(itemForDrag_Jorvs, isOutDrag, rotateZ, radius, timeDelay, isOffActiveItem, itemHides,
                    itemHidesNowTime, itemShows, itemNowShows))

  static constexpr float kTurnSeconds = 0.2f;

  void OnDrag() override {
    TouchState(true);
    if (isDone) return;
    if (!isMove) Tween(transform()).LocalRotate({0, 0, rotateZ}, kTurnSeconds);
    FollowPointer();
    isMove = true;
    if (!isOutDrag && InOwnStep()) TouchTargets();
  }
  void OnDrop() override {
    TouchState(false);
    if (!isMove) return;
    isMove = false;
    Tween(transform()).LocalMove(point, kReturnSeconds);
    if (isOutDrag && InOwnStep()) TouchTargets();
    Tween(transform()).LocalRotate({0, 0, 0}, kTurnSeconds);
    for (auto& t : itemForDrag_Jorvs)
      if (t && !t->isDone) return;
    if (!InOwnStep()) return;
    if (Collider2D* c = Col()) c->SetEnabled(false);
    itemStep->IsDone();
    if (!isOffActiveItem) return;
    for (auto& t : itemForDrag_Jorvs)
      if (t) t->OffActive();
    Run(Reveal());
  }
  void OnTrigger(Collider2D&) override {}
  void OnExitTrigger(Collider2D&) override {}

  std::vector<Ref<ItemForDrag_Jorv>> itemForDrag_Jorvs;  // the targets
  bool isOutDrag = false;                                // targets count only at release
  Ref<Transform> Objpoint;                               // the tip
  Ref<ItemStep> itemStep;
  float rotateZ = 0;       // degrees while dragged
  float radius = 0.2f;     // units from the tip (strictly within)
  float timeDelay = 1.5f;  // game seconds between the two reveals
  bool isOffActiveItem = false;
  std::vector<Ref<GameObject>> itemHides, itemHidesNowTime, itemShows, itemNowShows;

 private:
  void TouchTargets() {
    const Vec2 tip(Objpoint->position());
    for (auto& t : itemForDrag_Jorvs) {
      if (!t || t->isDone || glm::distance(Vec2(t->position()), tip) >= radius) continue;
      t->Done();
      level_link::PlayClip(_clipDone);
    }
  }
  static void SetAll(const std::vector<Ref<GameObject>>& list, bool on) {
    for (auto& o : list)
      if (o) o->SetActive(on);
  }
  Routine Reveal() {
    SetAll(itemHidesNowTime, false);
    SetAll(itemNowShows, true);
    co_await Seconds(timeDelay);
    SetAll(itemHides, false);
    SetAll(itemShows, true);
  }
};

}  // namespace oj
