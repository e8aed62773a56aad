#include "game/levels/level059/level59_dog_h.h"

#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"

namespace oj {

void Level59_Dog_H::Start() {
  DragItem_H::Start();
  posBegin = Carried().position();  // the dog comes home to its world place, z and all
}

Vec3 Level59_Dog_H::PointerAtDogDepth() {
  Vec3 p = PointerWorld();
  p.z = Carried().position().z;
  return p;
}

void Level59_Dog_H::OnDown() {
  DragItem_H::OnDown();
  if (!held()) return;
  velocity = 0;
  oldPos = PointerAtDogDepth();
}

void Level59_Dog_H::OnDrag() {
  if (!held()) return;
  DragItem_H::OnDrag();
  const Vec3 p = PointerAtDogDepth();
  velocity = glm::length(p - oldPos);
  direction = p.x > oldPos.x ? 1 : -1;
  oldPos = p;
}

void Level59_Dog_H::TestRelease() {
  Transform& dog = Carried();
  if (velocity >= kFlingStep) {
    if (touch) touch->ActiveFalse();
    const float y = dog.position().y;
    Tween(dog).Jump({static_cast<float>(direction) * kLeapX, y, 0}, y + kLeapHeadroom, 1, kLeapSeconds);
    Done();
    return;
  }
  // Not fast enough: back to its place; it keeps the order it took when picked up.
  Tween(dog).Move(posBegin, kMoveSeconds);
}

}  // namespace oj
