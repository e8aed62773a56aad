// Tongs that pick up pieces one at a time: the jaw closes on the first free piece within reach
// of the grip, carries it until the piece is at its place, then opens. When every piece is
// placed the tongs are done and go home.
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/kit/step/item_step.h"
#include "game/kit/step/item_targert_jorv.h"

namespace oj {

class ItemDrag_Gap : public ItemDrag_Jorv {
 public:
  DESCRIBE(ItemDrag_Gap, ItemDrag_Jorv, Required(itemStep, Objpoint),
           Optional(itemItargets, radius, ObjHides, ObjShows, isReturnPoint, gapObj))

  static constexpr float kTurnSeconds = 0.2f;
  static constexpr float kJawClosed = 20;  // degrees about z

  void OnStart() override {
    ItemDrag_Jorv::OnStart();
    rotateZ = ZDegrees(transform().localRotation());
  }
  void OnDrag() override {
    LiftUpright(kTurnSeconds);
    ItemDrag_Jorv::OnDrag();
    if (!InOwnStep()) return;
    if (itemItarget) {
      Hold();
      return;
    }
    const Vec2 grip(Objpoint->position());
    for (auto& t : itemItargets) {
      if (!t || t->isDone || glm::distance(Vec2(t->position()), grip) > radius) continue;
      level_link::PlayPick(nullptr);
      itemItarget = t;
      if (gapObj) Tween(*gapObj).LocalRotate({0, 0, kJawClosed}, kTurnSeconds);
      return;
    }
  }

  Ref<Transform> Objpoint;            // the grip point
  Ref<ItemTargert_Jorv> itemItarget;  // the piece held now
  std::vector<Ref<ItemTargert_Jorv>> itemItargets;
  float radius = 0;                       // units from the grip (inclusive)
  std::vector<Ref<GameObject>> ObjHides;  // nothing reads them
  std::vector<Ref<GameObject>> ObjShows;
  Ref<ItemStep> itemStep;
  float rotateZ = 0;           // degrees, its angle at start
  bool isReturnPoint = false;  // nothing reads it
  Ref<Transform> gapObj;       // the moving jaw

 protected:
  void Update() override {
    if (!isDone && itemItarget) itemItarget->SetPosition(Objpoint->position());
  }

 private:
  // Carries the held piece; once it is placed the jaw opens, and the last one finishes.
  void Hold() {
    if (!itemItarget->IsDone()) {
      itemItarget->SetPosition(Objpoint->position());
      return;
    }
    if (gapObj) Tween(*gapObj).LocalRotate({0, 0, 0}, kTurnSeconds);
    itemItarget = nullptr;
    for (auto& t : itemItargets)
      if (t && !t->isDone) {
        level_link::PlayClip(_clipDone);
        return;
      }
    OnCipDone();
    isDone = true;
    if (Collider2D* c = Col()) c->SetEnabled(false);
    itemStep->IsDoneDrag();
    TouchState(false);
    Tween(transform()).LocalMove(point, kTurnSeconds);
    SetDown(rotateZ, kTurnSeconds);
  }
};

}  // namespace oj
