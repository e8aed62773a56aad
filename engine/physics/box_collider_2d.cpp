/*
 * Gives a box as four corners around `offset`, counter-clockwise from the lower left when the size
 * is positive.
 */
#include "engine/physics/box_collider_2d.h"

namespace oj {

ColliderShape2D BoxCollider2D::LocalShape() const {
  Vec2 h = size * 0.5f;
  ColliderShape2D s;
  s.points = {offset + Vec2(-h.x, -h.y), offset + Vec2(h.x, -h.y), offset + Vec2(h.x, h.y), offset + Vec2(-h.x, h.y)};
  return s;
}

}  // namespace oj
