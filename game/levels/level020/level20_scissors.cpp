#include "game/levels/level020/level20_scissors.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level20_Scissors::Start() {
  posBegin = Vec2(localPosition());
  touch->eventOnMouseDown.Connect(this, &Level20_Scissors::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level20_Scissors::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level20_Scissors::OnUp);
}

void Level20_Scissors::SetOrder(int order) {
  if (render1) render1->SetSortingOrder(order);
  if (render2) render2->SetSortingOrder(order);
}

void Level20_Scissors::OnDown() {
  SetOrder(kOrderHeld);
  Tween(transform()).Scale(kLiftScale, kHomeSeconds);
  level_link::PlayPick(nullptr);
}

void Level20_Scissors::OnDrag() { carry::Follow(transform(), carry::PointerWorld(*touch)); }

void Level20_Scissors::OnUp() {
  SetOrder(kOrderRest);
  Tween(transform()).Scale(1.0f, kHomeSeconds);
  // The blades' point is read before the move home has taken a frame.
  Tween(transform()).LocalMove({posBegin.x, posBegin.y, 0}, kHomeSeconds);
  if ((touchWorm1 && touchWorm1->enabled()) || (touchWorm2 && touchWorm2->enabled())) {
    OnReduceLive();
    return;
  }
  const Vec3 center = trfCenter->position();
  auto it = trfBrushs.begin();
  for (; it != trfBrushs.end(); ++it) {
    if (!*it) continue;
    Vec3 p = (*it)->position();
    if (std::abs(p.x - center.x) <= kReach && std::abs(p.y - center.y) <= kReach) break;
  }
  if (it == trfBrushs.end()) return;
  Ref<Transform> sprig = *it;
  trfBrushs.erase(it);
  const Vec3 at = sprig->position();
  trfScissorAnim->SetPosition(at);
  trfLeaf->SetPosition(at);
  trfScissorAnim->gameObject().SetActive(true);
  trfLeaf->gameObject().SetActive(true);
  touch->SetEnabled(false);
  trfScissor->gameObject().SetActive(false);
  const bool last = trfBrushs.empty();
  AfterReal(kCutSeconds, [this, sprig, last] {
    if (sprig) sprig->gameObject().SetActive(false);
    trfScissorAnim->gameObject().SetActive(false);
    trfLeaf->gameObject().SetActive(false);
    if (last) return;
    touch->SetEnabled(true);
    trfScissor->gameObject().SetActive(true);
  });
  if (!last) return;
  touch->ActiveFalse();
  Done();
}

}  // namespace oj
