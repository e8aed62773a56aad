#pragma once
// A box collider, centred on `offset`.
#include "engine/physics/collider_2d.h"

namespace oj {

class BoxCollider2D : public Collider2D {
  DESCRIBE(BoxCollider2D, Collider2D, Optional(size))

  ColliderShape2D LocalShape() const override;

  Vec2 size{1, 1};  // width and height in local units
};

}  // namespace oj
