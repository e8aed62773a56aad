#pragma once
// A circle collider, centred on `offset`. Under unequal scales the radius follows the larger one.
#include "engine/physics/collider_2d.h"

namespace oj {

class CircleCollider2D : public Collider2D {
  DESCRIBE(CircleCollider2D, Collider2D, Optional(radius))

  ColliderShape2D LocalShape() const override;

  float radius = 0.5f;  // local units
};

}  // namespace oj
