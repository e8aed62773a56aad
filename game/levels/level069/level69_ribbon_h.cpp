/*
 * Turns drops of one ribbon into two ties, one for each side. TestRelease picks an open side
 * within reach; Tie marks it done, turns touch off and fires the animator's trigger. The
 * animation's events then come back through OnLeft or OnRight, which run the material's cutoff,
 * and ResetRibbon, which restores touch and sends the ribbon home. The two done flags decide both
 * which sides are open and when the finish is due.
 */
#include "game/levels/level069/level69_ribbon_h.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"

namespace oj {

Level69_Ribbon_H::Level69_Ribbon_H() {
  miss = DragMiss::StayWhereReleased;
  localHitTest = true;
}

void Level69_Ribbon_H::Start() {
  DragItem_H::Start();
  if (vfxClean) vfxClean->SetActive(false);
  doneLeft_ = false;
  doneRight_ = false;
  ribbonMaterialLeft->SetFloat(kCutoff, 0);
  ribbonMaterialRight->SetFloat(kCutoff, 0);
}

void Level69_Ribbon_H::OnDown() {
  DragItem_H::OnDown();
  if (render && renderDown) render->SetSprite(renderDown);
  anim->SetEnabled(false);
}

void Level69_Ribbon_H::OnUp() {
  DragItem_H::OnUp();
  if (render && renderUp) render->SetSprite(renderUp);
}

// The reach is a box, edges included: with distanceX 1, a ribbon at x 2.5 is near a point at x 3,
// provided y passes too.
bool Level69_Ribbon_H::Near(const Transform& point) {
  Vec3 r = Carried().localPosition();
  Vec3 p = point.localPosition();
  return std::abs(r.x - p.x) <= distanceX && std::abs(r.y - p.y) <= distanceY;
}

void Level69_Ribbon_H::TestRelease() {
  // A miss, or a release before the lid is on, leaves the ribbon where it was let go.
  if (!canAction || (doneLeft_ && doneRight_)) return;
  // Left is tested first, so it wins where both boxes overlap; once it is done, the same spot can
  // still tie the right.
  if (!doneLeft_ && Near(*trfDropLeft)) {
    Tie(true);
  } else if (!doneRight_ && Near(*trfDropRight)) {
    Tie(false);
  }
}

// The flag goes up as the tie starts, so the ResetRibbon that ends the second tie already finds
// both sides done.
void Level69_Ribbon_H::Tie(bool left) {
  (left ? doneLeft_ : doneRight_) = true;
  if (render) render->SetSortingOrder(LayerDrop);
  anim->SetEnabled(true);
  anim->SetTrigger(left ? "left" : "right");
  if (touch) touch->ActiveFalse();
}

void Level69_Ribbon_H::Reveal(const std::shared_ptr<Material>& material) {
  level_link::PlayClip(clipAction);
  material->SetFloat(kCutoff, 0);
  // The tween holds the material weakly, so it does not keep it alive; once the material is gone
  // it reads 1, the end value, and writes nothing.
  std::weak_ptr<Material> weak = material;
  Tween(Accessor<float>{[weak] {
                          auto m = weak.lock();
                          return m ? m->GetFloat(kCutoff) : 1.0f;
                        },
                        [weak](float v) {
                          if (auto m = weak.lock()) m->SetFloat(kCutoff, v);
                        }})
      .To(1, kRevealSeconds);
}

void Level69_Ribbon_H::OnLeft() { Reveal(ribbonMaterialLeft); }
void Level69_Ribbon_H::OnRight() { Reveal(ribbonMaterialRight); }

void Level69_Ribbon_H::ResetRibbon() {
  if (touch) touch->ActiveTrue();
  if (render && renderUp) render->SetSprite(renderUp);
  Tween(Carried()).LocalMove({posBegin.x, posBegin.y, 0}, kMoveSeconds);
  if (!doneLeft_ || !doneRight_) return;
  level_link::PlayClip(clipDone);
  if (vfxClean) vfxClean->SetActive(true);
  Invoke("OnDone", kDoneDelay);
}

void Level69_Ribbon_H::OnDone() { Done(); }

}  // namespace oj
