#include "game/levels/common/level25_corn.h"

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/levels/common/carry_pattern.h"

namespace oj {

void Level25_Corn::Start() {
  carry_pattern::Wire(*this, *touch, &clipPick, [this] { OnUp(); });
  posBegin = Vec2(localPosition());
}

void Level25_Corn::OnUp() {
  carry_pattern::Settle(*this, touch->myTransform());
  level_link::PlayPut(clipPut);
  if (!carry_pattern::Within(position(), trfDrop->position(), kReach)) {
    carry_pattern::GoHome(*this, transform(), posBegin);
    return;
  }
  Tween(transform()).LocalMove(kInPlace, kInSeconds);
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
  IsDone = true;
  Tween(transform()).MoveX(kAwayX, kAwaySeconds);
}

}  // namespace oj
