/*
 * Switches the jug's pictures as the blend starts and ends, then turns a drop on the cup into a
 * pour. The blender switch calls OnActionOrange with true and later with false; after that a drag
 * passes through Free, OnUpTrue and Pour.
 */
#include "game/levels/level015/level15_blender.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level015/level15_blender_switch.h"
#include "game/levels/level015/level15_lid.h"
#include "game/levels/level015/level15_plug.h"

namespace oj {

namespace {
constexpr int kBlenderSound = 7;  // the sound manager's clip list: the blender's hum
}  // namespace

bool Level15_Blender::Free() const { return !plug->Get() && !lid->IsClose; }

void Level15_Blender::OnActionOrange(bool on) {
  Show(trfOrange, false);
  if (on) {
    Show(trfWaterOrangeAnim, true);
    level_link::PlayFx(kBlenderSound);
    Show(trfWaterOrange, false);
  } else {
    Show(trfWaterOrangeAnim, false);
    Show(trfWaterOrange, true);
    touch->ActiveTrue();
    blenderSwitch->ActiveFalse();
  }
}

void Level15_Blender::ActionOrange() {
  if (blenderSwitch->Get()) OnActionOrange(true);
}

void Level15_Blender::OnDown() {
  if (Free()) IDragDropItem::OnDown();
}

void Level15_Blender::OnDrag() {
  if (Free()) IDragDropItem::OnDrag();
}

void Level15_Blender::OnUpTrue() {
  // Checked before Consume, so a drop refused here leaves the item unconsumed and moves nothing.
  if (!Free()) return;
  Consume();
  Transform& t = touch->myTransform();
  Tween(t).Rotate({0, 0, kPourTurn}, kTipSeconds);
  // Both tweens last kTipSeconds, so hanging Pour on the move alone starts it once, with the tilt
  // finished too.
  Tween(t).Move(kPourPosition, kTipSeconds).OnComplete([this] { Pour(); });
}

void Level15_Blender::Pour() {
  Show(trfWaterOrange, false);
  Show(trfWaterOrangeAnim2, true);
  level_link::PlayClip(clipWater);
  // Tip 0.2, pour 0.4 and return 0.2 make about 0.8 seconds in all.
  AfterReal(kPourSeconds, [this] {
    Show(trfWaterOrangeAnim2, false);
    Show(trfWaterOrangeCup, true);
    Transform& t = touch->myTransform();
    Tween(t).Rotate({0, 0, 0}, kTipSeconds);
    Tween(t).Move(kRestPosition, kTipSeconds);
  });
}

void Level15_Blender::OnUpFalse() {
  RotateBack();
  MoveHome();
}

}  // namespace oj
