/*
 * Swaps the scissors for a snipping animation at the sprig they are dropped on; the sprig leaves
 * the list as its cut starts, so AllCut turns true before the last animation ends.
 */
#include "game/levels/level020/level20_scissors.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level20_Scissors::SetOrder(int order) {
  if (render1) render1->SetSortingOrder(order);
  if (render2) render2->SetSortingOrder(order);
}

void Level20_Scissors::OnPressed() {
  SetOrder(kOrderHeld);
  carry::Lift(*this, transform(), nullptr);
}

void Level20_Scissors::OnReleased() {
  SetOrder(kOrderRest);
  carry::Settle(*this, transform());
}

// The blades' point is read before the move home has taken a frame.
bool Level20_Scissors::FinishTest() {
  const Vec3 center = trfCenter->position();
  auto it = trfBrushs.begin();
  for (; it != trfBrushs.end(); ++it) {
    if (!*it) continue;
    Vec3 p = (*it)->position();
    // A square test where the first match in list order wins, not the nearest: offsets of 0.9 and
    // 0.9 pass, though the distance is about 1.27.
    if (std::abs(p.x - center.x) <= kReach && std::abs(p.y - center.y) <= kReach) break;
  }
  if (it == trfBrushs.end()) return false;
  // Copied first, because the erase invalidates the iterator.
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
    // The touch stays off after the last sprig; the tap requires that as well as an empty list.
    if (last) return;
    touch->SetEnabled(true);
    trfScissor->gameObject().SetActive(true);
  });
  return last;
}

}  // namespace oj
