#pragma once
// A polygon collider: one outline of any number of points, convex or not, moved by `offset`.
#include <vector>

#include "engine/physics/collider_2d.h"

namespace oj {

class PolygonCollider2D : public Collider2D {
  DESCRIBE(PolygonCollider2D, Collider2D, Optional(points))

  ColliderShape2D LocalShape() const override;

  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};  // local units
};

}  // namespace oj
