#pragma once
// An axis-aligned box in the xy plane, in world units. Bounds tests are 2-D: z plays no part.
#include <algorithm>

#include "engine/core/math.h"

namespace oj {

struct Bounds2D {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  Vec2 extents() const { return (max - min) * 0.5f; }
  // Inclusive: a point on the edge is inside.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Intersects(const Bounds2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  void Encapsulate(Vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

}  // namespace oj
