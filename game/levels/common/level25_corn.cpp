/*
 * A release decides what happens: OnUp either sends the ear home or starts a chain that runs by
 * itself, from the end of the tilt to StartWork and, 1.5 s later, to OnDone.
 */
#include "game/levels/common/level25_corn.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level25_Corn::Start() {
  carry::Wire(*this, *touch, &clipPick, [this] { OnUp(); });
  posBegin = Vec2(localPosition());
}

void Level25_Corn::OnUp() {
  carry::Settle(*this, touch->myTransform());
  level_link::PlayPut(clipPut);
  if (!carry::HitBox(position(), trfDrop->position(), kReach)) {
    carry::GoHome(*this, transform(), posBegin);
    return;
  }
  Tween(transform()).LocalMove(kInPlace, kInSeconds);
  // Slide and tilt both last 0.5 s, so hanging StartWork on the tilt alone is enough.
  Tween(transform()).LocalRotate(kTilt, kInSeconds).OnComplete([this] { StartWork(); });
  touch->ActiveFalse();
}

void Level25_Corn::StartWork() {
  if (render) render->SetSortingOrder(kBehindOrder);
  if (anim) {
    anim->gameObject().SetActive(true);
    anim->SetEnabled(true);
    // The animation stays in the machine while the ear itself goes.
    anim->transform().SetParent(nullptr);
  }
  level_link::PlayClip(clip);
  DelayedCall(*this, kWorkSeconds, [this] { OnDone(); });
}

void Level25_Corn::OnDone() {
  // Set before the slide, so whoever reads it need not wait for the ear to leave.
  IsDone = true;
  Tween(transform()).MoveX(kAwayX, kAwaySeconds);
}

}  // namespace oj
