/*
 * Takes one tube through lift, drag and release. A release off the palette sends it straight home;
 * one on it starts the Squeeze routine, which hands Color to Level34 while the squeezed sprite
 * shows and then sends the tube home.
 */
#include "game/levels/level034/level34_color.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level34_Color::Start() {
  Transform& t = touch->myTransform();
  posBegin = Vec2(t.localPosition());
  rotate = t.localEulerAngles().z;
  render->SetSprite(spr1);
  touch->eventOnMouseDown.Connect(this, &Level34_Color::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level34_Color::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level34_Color::OnUp);
}

void Level34_Color::OnDown() {
  Transform& t = touch->myTransform();
  carry::Lift(*this, t, nullptr);
  Tween(t).LocalRotate({0, 0, 0}, kMoveSeconds);
}

void Level34_Color::OnDrag() { carry::Follow(*touch); }

void Level34_Color::OnUp() {
  Transform& t = touch->myTransform();
  carry::Settle(*this, t);
  level_link::PlayPut(nullptr);
  if (!carry::HitBox(trfCenter->position(), trfDrop->position(), kReach)) {
    GoBack();
    return;
  }
  // Off until Squeeze is nearly over, so the tube cannot be picked up and squeezed again while
  // this run still moves it.
  if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(false);
  Run(Squeeze(t.localPosition() != kSqueezeAt));
}

Routine Level34_Color::Squeeze(bool moveFirst) {
  Transform& t = touch->myTransform();
  // With the move, the colour lands about 0.2 + 0.1 = 0.3 s after the release; a tube already on
  // the spot skips it and needs only 0.1 s.
  if (moveFirst) co_await Tween(t).LocalMove(kSqueezeAt, kMoveSeconds);
  render->SetSprite(spr1);
  co_await Seconds(kSqueezeWait);
  render->SetSprite(spr2);
  Level34->AddColor(Color);
  co_await Seconds(kSqueezeWait);
  render->SetSprite(spr1);
  if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(true);
  GoBack();
}

void Level34_Color::GoBack() {
  Transform& t = touch->myTransform();
  carry::GoHome(*this, t, posBegin);
  Tween(t).LocalRotate({0, 0, rotate}, kMoveSeconds);
}

}  // namespace oj
