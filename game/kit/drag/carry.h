#pragma once
// Carrying an object under the pointer, as every drag item of the kit does it: each drag event
// moves the object 0.9 of the way to the pointer's world point (read through the level camera)
// on x and y, so it trails the finger slightly and never jumps.
#include "engine/core/math.h"

namespace oj {

class Transform;
class TouchSpriteRenderer;

namespace carry {

constexpr float kFollow = 0.9f;     // share of the way to the pointer covered per drag event
constexpr float kLiftScale = 1.1f;  // a held object grows by this much

// The world point of the pointer that holds `touch`, z 0.
Vec3 PointerWorld(const TouchSpriteRenderer& touch);
// Moves `t` (world space) kFollow of the way to `point` on x and y. With `pullZ` its z goes the
// same share of the way towards 0; otherwise z is kept.
void Follow(Transform& t, Vec3 point, bool pullZ = false);

}  // namespace carry
}  // namespace oj
