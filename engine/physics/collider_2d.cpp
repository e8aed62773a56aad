/*
 * Registers colliders with the physics system while they are enabled. bounds() works from the live
 * transform and LocalShape(), whereas OverlapPoint() tests the built fixtures and so has to sync
 * them first.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/physics_2d.h"

namespace oj {

void Collider2D::OnEnable() { engine().system<Physics2D>().Add(*this); }

void Collider2D::OnDisable() {
  if (auto* physics = engine().findSystem<Physics2D>()) physics->Remove(*this);
}

Bounds Collider2D::bounds() const {
  ColliderShape2D shape = LocalShape();
  const Mat4& m = transform().localToWorld();
  auto world = [&m](Vec2 p) { return Vec2(m * Vec4(p, 0, 1)); };
  if (shape.circle) {
    Vec2 c = world(shape.center);
    // The column lengths are the axis scales: with scales 2 and 3, a radius of 0.5 becomes 1.5.
    float scale = std::max(glm::length(Vec2(m[0])), glm::length(Vec2(m[1])));
    Vec2 r(std::abs(shape.radius) * scale);
    return Bounds::FromMinMax(c - r, c + r);
  }
  // An empty outline gives a box of no size at the offset.
  if (shape.points.empty()) {
    Vec2 p = world(offset);
    return Bounds::FromMinMax(p, p);
  }
  Vec2 first = world(shape.points.front());
  Bounds b = Bounds::FromMinMax(first, first);
  for (const Vec2& p : shape.points) b.Encapsulate(world(p));
  return b;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  if (!isActiveAndEnabled()) return false;
  engine().system<Physics2D>().SyncTransforms();
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
  return false;
}

}  // namespace oj
