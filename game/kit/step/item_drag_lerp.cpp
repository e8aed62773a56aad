// A handle pushed upwards along a track through progress frames (a jack raised, a lever
// pushed). It never goes back down, so progress is kept between drags.
#include <algorithm>
#include <vector>

#include "game/kit/step/item_step.h"

namespace oj {

class itemDrag_Lerp : public ItemDrag_Jorv {
 public:
  DESCRIBE(itemDrag_Lerp, ItemDrag_Jorv, Required(itemStep, point_0, point_1), Optional(items))

  static constexpr float kEndReach = 0.1f;  // units from the top that finish it

  void OnStart() override {
    ItemDrag_Jorv::OnStart();
    point_y = position().y;
  }
  void OnDrag() override {
    if (isDone) return;
    TouchState(true);
    const float top = point_1->position().y;
    const float y = std::clamp(PointerWorld().y, std::min(point_y, top), std::max(point_y, top));
    SetPosition({position().x, y, HeldZ()});
    point_y = std::max(point_y, y);
    const float d = glm::distance(Vec2(position()), Vec2(point_1->position()));
    const int last = static_cast<int>(items.size()) - 1;
    if (d < kEndReach) {
      ShowOnly(last);
      Finish();
      return;
    }
    const float whole = glm::distance(Vec2(point_0->position()), Vec2(point_1->position()));
    const int k = whole > 0 ? (10 - static_cast<int>(10 * d / whole)) / 2 : last;
    if (k < last) {
      ShowOnly(k);
    } else {
      ShowOnly(last);
      if (!isDone) Finish();
    }
  }
  void OnDrop() override {}

  Ref<ItemStep> itemStep;
  Ref<Transform> point_0;              // bottom of the track
  Ref<Transform> point_1;              // top of the track
  float point_y = 0;                   // world y: the highest reached
  std::vector<Ref<GameObject>> items;  // progress frames; the last one is finished

 private:
  void ShowOnly(int k) {
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i]) items[i]->SetActive(static_cast<int>(i) == k);
  }
  void Finish() {
    isDone = true;
    if (Collider2D* c = Col()) c->SetEnabled(false);
    itemStep->IsDone();
    OnCipDone();
  }
};

}  // namespace oj
