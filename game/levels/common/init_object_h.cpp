#include "game/levels/common/init_object_h.h"

#include "engine/tween/tween.h"

namespace oj {

void InitObject_H::Record() {
  recorded_ = true;
  currentPosition = Vec2(localPosition());
}

void InitObject_H::Start() {
  // A pop-out called for before the scene started has its place already and stays shown.
  if (recorded_) return;
  Record();
  transform().SetLocalScale(Vec3(0));
}

void InitObject_H::MoveObjectToPosition() {
  if (!recorded_) Record();
  SetLocalPosition(Vec3(0));
  Tween(transform()).Scale(Vec3(1), kPopSeconds);
  Tween(transform()).LocalMove({currentPosition.x, currentPosition.y, 0}, kPopSeconds);
}

}  // namespace oj
