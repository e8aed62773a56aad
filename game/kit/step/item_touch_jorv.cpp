// A tap in a step: it never moves; a release during its own step finishes it.
#include <vector>

#include "game/kit/step/item_step.h"

namespace oj {

class itemTouchJorv : public ItemDrag_Jorv {
 public:
  DESCRIBE(itemTouchJorv, ItemDrag_Jorv, Required(itemStep), Optional(EventDones, ObjHides, ObjShows))

  void OnDrag() override {}
  void OnTrigger(Collider2D&) override {}
  void OnExitTrigger(Collider2D&) override {}
  void OnDrop() override {
    if (isDone || !InOwnStep()) return;
    isDone = true;
    if (Collider2D* c = Col()) c->SetEnabled(false);
    itemStep->IsDoneDrag();
    for (auto& o : ObjHides)
      if (o) o->SetActive(false);
    for (auto& o : ObjShows)
      if (o) o->SetActive(true);
    EventDones.Invoke();
  }

  Ref<ItemStep> itemStep;
  Event<> EventDones;
  std::vector<Ref<GameObject>> ObjHides;
  std::vector<Ref<GameObject>> ObjShows;
};

}  // namespace oj
