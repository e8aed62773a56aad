#pragma once
// Base of the 2-D colliders. A collider belongs to the nearest running Rigidbody2D on its object
// or an ancestor; without one it is static and follows its transform. Its shape is read in its
// object's local space, so the object's scale (zero and negative included), rotation and flips
// shape it; a shape that scales to nothing simply hits nothing. The enabled state of a collider
// is its own, apart from its object's activity and its behaviours' (see Component).
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/bounds.h"

class b2Body;
class b2Fixture;

namespace oj {

class Rigidbody2D;

// A collider's outline in its object's local space, in units.
struct ColliderShape2D {
  bool circle = false;
  Vec2 center{0, 0};         // circle centre
  float radius = 0;          // circle radius
  std::vector<Vec2> points;  // polygon outline, either winding, convex or not
  bool operator==(const ColliderShape2D&) const = default;
};

class Collider2D : public Component {
  DESCRIBE(Collider2D, Component, Optional(isTrigger, offset))

  // The outline in local space, offset included.
  virtual ColliderShape2D LocalShape() const = 0;

  // World box around the shape, from the current transform (also while disabled).
  Bounds bounds() const;
  // Whether a world point lies on the enabled shape (edges included).
  bool OverlapPoint(Vec2 point) const;
  // The running body this collider moves with; null for a static collider.
  Rigidbody2D* attachedRigidbody() const { return attached_; }

  bool isTrigger = false;  // overlaps raise trigger callbacks and nothing pushes back
  Vec2 offset{0, 0};       // shape centre in the object's local space, units

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;

  std::uint64_t serial_ = 0;  // registration order, for stable event and query order
  Rigidbody2D* attached_ = nullptr;
  b2Body* body_ = nullptr;  // the body that holds the fixtures (own static one or attached)
  bool ownBody_ = false;
  bool built_ = false;
  std::vector<b2Fixture*> fixtures_;
  ColliderShape2D builtShape_;
  float builtMatrix_[6] = {};  // local-to-body affine the fixtures were made with
  bool builtTrigger_ = false;
  Vec2 syncedPos_{0, 0};  // own static body: pose last taken from the transform
  float syncedAngle_ = 0;
};

}  // namespace oj
