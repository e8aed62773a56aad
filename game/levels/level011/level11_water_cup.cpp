/*
 * A drop within reach of the kettle starts a one-way chain in which each stage launches the next:
 * move, tilt with sound, emptied, slide off; a miss returns the cup to the position saved at
 * start.
 */
#include "game/levels/level011/level11_water_cup.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level11_WaterCup::Start() {
  carry::Wire(*this, *touch, &clipPick, [this] { OnUp(); });
  posBegin = Vec2(localPosition());
}

void Level11_WaterCup::OnUp() {
  Transform& t = touch->myTransform();
  carry::Settle(*this, t);
  level_link::PlayPut(clipPut);
  if (!carry::HitBox(t.position(), trfDrop->position(), kReach)) {
    carry::GoHome(*this, t, posBegin);
    return;
  }
  touch->ActiveFalse();
  Tween(t).LocalMove(kPourAt, 0.5f).OnComplete([this] { Pour(); });
}

void Level11_WaterCup::Pour() {
  trfWater2->SetTrigger("Action");
  level_link::PlayClip(clipWater);
  Transform& t = touch->myTransform();
  Tween(t).LocalRotate({0, 0, kPourAngle}, 0.5f);
  // Emptied only when the pouring sound has played to its end.
  DelayedCall(*this, clipWater ? clipWater->length() : 0.0f, [this] {
    // Set before the slide, so the switch, which checks this flag when pressed, need not wait
    // another second for the cup to leave.
    IsDone = true;
    trfWater2->gameObject().SetActive(false);
    Tween(touch->myTransform()).MoveX(kAwayX, 1.0f).OnComplete([this] { gameObject().SetActive(false); });
  });
}

}  // namespace oj
