/*
 * Turns an arbitrary outline into pieces that fit Box2D's polygon limits. ConvexPieces() welds
 * close points, fixes the winding and cuts ears where needed; MakePolygon() then checks one piece
 * before Box2D sees it.
 */
#include "engine/physics/convex_pieces.h"

#include <algorithm>
#include <cmath>

namespace oj {

namespace {

// Polygon pieces of less area (square units) are no shape at all.
constexpr float kMinArea = 1e-5f;

// Positive when c lies left of the line from a to b: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2& u = p[i];
    const Vec2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline) {
  std::vector<Vec2> p;
  for (const Vec2& v : outline) {
    // One non-finite point voids the whole outline.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
    if (p.empty() || glm::distance(p.back(), v) > b2_linearSlop) p.push_back(v);
  }
  while (p.size() > 1 && glm::distance(p.front(), p.back()) <= b2_linearSlop) p.pop_back();
  if (p.size() < 3) return {};
  float area = SignedArea(p);
  if (std::abs(area) < kMinArea) return {};
  // The convexity and ear tests below both expect counter-clockwise order.
  if (area < 0) std::reverse(p.begin(), p.end());

  bool convex = true;
  for (size_t i = 0; i < p.size() && convex; ++i)
    convex = Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) >= 0;
  if (convex && p.size() <= static_cast<size_t>(b2_maxPolygonVertices)) return {p};

  std::vector<std::vector<Vec2>> out;
  std::vector<Vec2> ring = p;
  // A self-crossing ring may have no ear left, so the number of tries is bounded: 5 corners allow
  // 25.
  size_t guard = ring.size() * ring.size();
  size_t i = 0;
  while (ring.size() > 3 && guard-- > 0) {
    size_t n = ring.size();
    Vec2 a = ring[(i + n - 1) % n], b = ring[i % n], c = ring[(i + 1) % n];
    bool ear = Cross(a, b, c) > 0;
    for (size_t k = 0; ear && k < n; ++k) {
      if (k == (i + n - 1) % n || k == i % n || k == (i + 1) % n) continue;
      if (InTriangle(ring[k], a, b, c)) ear = false;
    }
    if (ear) {
      out.push_back({a, b, c});
      // Removing the tip b leaves i at the corner after it; the modulo wraps it at the end.
      ring.erase(ring.begin() + static_cast<long>(i % n));
      i = i % ring.size();
    } else {
      i = (i + 1) % n;
    }
  }
  // If the tries ran out with more than three corners left, that rest is dropped.
  if (ring.size() == 3) out.push_back(ring);
  return out;
}

bool MakePolygon(const std::vector<Vec2>& piece, b2PolygonShape* shape) {
  if (piece.size() < 3 || piece.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  if (std::abs(SignedArea(piece)) < kMinArea) return false;
  // Box2D merges near-equal points itself and asserts when too few remain, so such pieces are
  // refused here.
  for (size_t i = 0; i < piece.size(); ++i)
    for (size_t j = i + 1; j < piece.size(); ++j)
      if (glm::distance(piece[i], piece[j]) <= b2_linearSlop) return false;
  b2Vec2 pts[b2_maxPolygonVertices];
  for (size_t i = 0; i < piece.size(); ++i) pts[i] = {piece[i].x, piece[i].y};
  shape->Set(pts, static_cast<int32>(piece.size()));
  return true;
}

}  // namespace oj
