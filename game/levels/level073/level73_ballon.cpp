/*
 * Carries a balloon from the pump to a place of its colour, with two flags for its state. IsAction
 * goes up once, when a full balloon is first pressed, and drags and releases do nothing before
 * that. IsTouch is true while it is held or placed, and Update lifts the balloon only when
 * IsAction is set and IsTouch is not.
 */
#include "game/levels/level073/level73_ballon.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level73_Ballon::Start() {
  touch = gameObject().GetComponent<TouchSpriteRenderer>();
  render = gameObject().GetComponent<SpriteRenderer>();
  touch->eventOnMouseDown.Connect(this, [this] { OnDown(); });
  touch->eventOnMouseDrag.Connect(this, [this] { OnDrag(); });
  touch->eventOnMouseUp.Connect(this, [this] { OnUp(); });
  IsAction = false;
  IsTouch = false;
  const Camera* cam = level_link::LevelCamera();
  // With an orthographicSize of 5 the ceiling is 5 - 2.28 = 2.72.
  dYMax = (cam ? cam->orthographicSize : Camera::kDesignHalfHeight) - kBelowTop;
}

void Level73_Ballon::OnDown() {
  if (!IsAction) {
    // Only a full balloon comes off the pump.
    if (transform().localScale().x != Level73_Pitton::kFull) return;
    // Moves the pump on to the next balloon, so later strokes no longer scale this one.
    pitton->NextBallon();
    IsAction = true;
    trfChild->transform().SetParent(&transform());
  }
  Tween(transform()).Rotate({0, 0, 0}, kSettleSeconds).OnComplete([this] {
    trfChild->transform().SetLocalRotation(Quat{1, 0, 0, 0});
  });
  IsTouch = true;
}

void Level73_Ballon::OnDrag() {
  if (IsAction) carry::Follow(*touch);
}

void Level73_Ballon::OnUp() {
  if (!IsAction) return;
  Transform* place = nullptr;
  // A successful call also takes the place off the pump's list, so no other balloon can be given
  // it.
  if (!pitton->GetPosBallon(transform().position(), color, place)) {
    IsTouch = false;
    return;
  }
  IsTouch = true;
  Tween(transform()).Move(place->position(), kSettleSeconds);
  Tween(transform()).Rotate({0, 0, place->eulerAngles().z}, kSettleSeconds);
  place->gameObject().SetActive(true);
  if (auto* spot = place->gameObject().GetComponent<SpriteRenderer>()) {
    render->sortingOrder = spot->sortingOrder;
    trfChild->sortingOrder = spot->sortingOrder;
  }
  touch->ActiveFalse();
  Done();
}

void Level73_Ballon::Update() {
  if (!IsAction || IsTouch) return;
  const Vec3 p = transform().position();
  // The height is tested before the step, so the last rise may pass dYMax by less than one frame's
  // travel.
  if (p.y < dYMax) transform().SetPosition({p.x, p.y + speed * time().delta, p.z});
}

}  // namespace oj
