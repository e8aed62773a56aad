#pragma once
// A 2-D axis-aligned box in world units: what renderers cover, for picks and culling.
#include <algorithm>

#include "engine/core/math.h"

namespace oj {

struct Bounds {
  Vec2 center{0, 0};
  Vec2 extents{0, 0};  // half the size

  static Bounds FromMinMax(Vec2 lo, Vec2 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  Vec2 min() const { return center - extents; }
  Vec2 max() const { return center + extents; }
  Vec2 size() const { return extents * 2.0f; }
  // Inclusive on every edge.
  bool Contains(Vec2 p) const { return Within(p, center, extents); }
  bool Intersects(const Bounds& o) const {
    return glm::abs(center.x - o.center.x) <= extents.x + o.extents.x &&
           glm::abs(center.y - o.center.y) <= extents.y + o.extents.y;
  }
  void Encapsulate(Vec2 p) {
    Vec2 lo = glm::min(min(), p), hi = glm::max(max(), p);
    *this = FromMinMax(lo, hi);
  }
  bool operator==(const Bounds&) const = default;
};

}  // namespace oj
