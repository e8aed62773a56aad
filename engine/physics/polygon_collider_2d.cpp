/*
 * Builds the collider's outline by shifting each local point by the offset, order unchanged.
 */
#include "engine/physics/polygon_collider_2d.h"

namespace oj {

ColliderShape2D PolygonCollider2D::LocalShape() const {
  ColliderShape2D s;
  s.points.reserve(points.size());
  for (const Vec2& p : points) s.points.push_back(p + offset);
  return s;
}

}  // namespace oj
