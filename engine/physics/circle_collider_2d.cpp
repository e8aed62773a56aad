/*
 * Describes a circle by centre and radius and leaves `points` empty; scaling comes later.
 */
#include "engine/physics/circle_collider_2d.h"

namespace oj {

ColliderShape2D CircleCollider2D::LocalShape() const {
  ColliderShape2D s;
  s.circle = true;
  s.center = offset;
  s.radius = radius;
  return s;
}

}  // namespace oj
