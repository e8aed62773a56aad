/*
 * Turns a list of points into triangles for a strip of varying width: a quad per segment, a fan on
 * the outer side of each corner, and half discs at open ends. WorldPoints prepares the points for
 * both bounds and Draw, so the two agree on the line's course. Length, direction and width are
 * measured in x and y alone; z is just carried along to the vertices. The setters store their
 * values and then report a visual change to the engine.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace oj {

void LineRenderer::SetPositionCount(int n) {
  // A negative count empties the line; growing it keeps the old points and puts the new ones at
  // the origin.
  positions.resize(static_cast<size_t>(std::max(0, n)), Vec3(0));
  engine().MarkVisualChange();
}

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index < 0 || index >= positionCount()) return;
  positions[static_cast<size_t>(index)] = p;
  engine().MarkVisualChange();
}

void LineRenderer::SetPositions(const std::vector<Vec3>& points) {
  positions = points;
  engine().MarkVisualChange();
}

void LineRenderer::SetWidth(float start, float end) {
  startWidth = start;
  endWidth = end;
  engine().MarkVisualChange();
}

void LineRenderer::SetColors(Color start, Color end) {
  startColor = start;
  endColor = end;
  engine().MarkVisualChange();
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> pts;
  pts.reserve(positions.size() + 1);
  const Mat4& m = transform().localToWorld();
  for (const Vec3& p : positions) {
    // Points that differ only in z count as repeated too. Dropping them matters to Draw, which
    // normalises the x,y step between neighbours and cannot do so for a step of length zero.
    Vec3 w = useWorldSpace ? p : Vec3(m * Vec4(p, 1));
    // Repeated points have no direction; they add nothing to the line.
    if (!pts.empty() && glm::length(Vec2(w) - Vec2(pts.back())) < 1e-6f) continue;
    pts.push_back(w);
  }
  // Repeating the first point makes the closing segment an ordinary one: three points become four,
  // with three segments. Two points stay an open line.
  if (loop && pts.size() > 2) pts.push_back(pts.front());
  return pts;
}

Bounds LineRenderer::bounds() const {
  auto pts = WorldPoints();
  // With no points the min/max search below would leave its inverted start values, so an empty box
  // at the transform is returned.
  if (pts.empty()) return {Vec2(transform().position()), {0, 0}};
  Vec2 lo(1e30f), hi(-1e30f);
  for (auto& p : pts) {
    lo = glm::min(lo, Vec2(p));
    hi = glm::max(hi, Vec2(p));
  }
  // Half the widest end is enough on every side, since corners and caps are round with the local
  // half width as radius.
  float pad = std::max(std::abs(startWidth), std::abs(endWidth)) * std::abs(widthMultiplier) * 0.5f;
  return Bounds::FromMinMax(lo - Vec2(pad), hi + Vec2(pad));
}

void LineRenderer::Draw(DrawList& list) {
  auto pts = WorldPoints();
  if (pts.size() < 2) return;
  Texture* tex = sprite && sprite->texture() ? sprite->texture().get() : Texture::White().get();
  list.SetState(tex, sharedMaterial.get());
  Vec2 uv0 = sprite ? sprite->uvMin() : Vec2(0), uv1 = sprite ? sprite->uvMax() : Vec2(1);

  // Fraction of the length at each point, for width, colour and texture.
  std::vector<float> along(pts.size(), 0);
  float total = 0;
  // Holds running lengths first, then fractions: segments of length 3 and 1 give 0, 3, 4 and then
  // 0, 0.75, 1.
  for (size_t i = 1; i < pts.size(); ++i) along[i] = total += glm::length(Vec2(pts[i]) - Vec2(pts[i - 1]));
  for (float& a : along) a = total > 0 ? a / total : 0;
  auto halfWidth = [&](float t) { return 0.5f * widthMultiplier * (startWidth + (endWidth - startWidth) * t); };
  auto colorAt = [&](float t) { return Rgba8::From(Lerp(startColor, endColor, t)); };
  auto uvAt = [&](float t, float side) {
    float u = t * textureScale.x;
    if (!sprite) return Vec2(u, side);
    return Vec2(uv0.x + (uv1.x - uv0.x) * (u - std::floor(u)), uv0.y + (uv1.y - uv0.y) * side);
  };

  std::vector<DrawVertex> v;
  std::vector<std::uint32_t> idx;
  auto add = [&](Vec2 p, float z, float t, float side) {
    v.push_back({Vec3(p, z), uvAt(t, side), colorAt(t)});
    return static_cast<std::uint32_t>(v.size() - 1);
  };
  // A fan of triangles around `c` from direction a to direction b (unit vectors), `steps` parts.
  auto fan = [&](Vec2 c, float z, float t, Vec2 a, float sweep, float r, int steps) {
    std::uint32_t centre = add(c, z, t, 0.5f);
    float a0 = std::atan2(a.y, a.x);
    std::uint32_t prev = add(c + a * r, z, t, 0.5f);
    for (int s = 1; s <= steps; ++s) {
      float ang = a0 + sweep * static_cast<float>(s) / static_cast<float>(steps);
      std::uint32_t cur = add(c + Vec2(std::cos(ang), std::sin(ang)) * r, z, t, 0.5f);
      idx.insert(idx.end(), {centre, prev, cur});
      prev = cur;
    }
  };

  size_t segments = pts.size() - 1;
  std::vector<Vec2> normals(segments);
  for (size_t i = 0; i < segments; ++i) {
    Vec2 d = glm::normalize(Vec2(pts[i + 1]) - Vec2(pts[i]));
    // The normal points to the left of the direction of travel: (1, 0) gives (0, 1). Corners and
    // caps below rely on this.
    normals[i] = {-d.y, d.x};
  }
  for (size_t i = 0; i < segments; ++i) {
    Vec2 a = Vec2(pts[i]), b = Vec2(pts[i + 1]), n = normals[i];
    float ha = halfWidth(along[i]), hb = halfWidth(along[i + 1]);
    std::uint32_t q0 = add(a - n * ha, pts[i].z, along[i], 0);
    std::uint32_t q1 = add(b - n * hb, pts[i + 1].z, along[i + 1], 0);
    std::uint32_t q2 = add(b + n * hb, pts[i + 1].z, along[i + 1], 1);
    std::uint32_t q3 = add(a + n * ha, pts[i].z, along[i], 1);
    idx.insert(idx.end(), {q0, q1, q2, q0, q2, q3});
  }
  // Corners: fill the gap on the outer side of each turn.
  bool closed = loop && pts.size() > 3;
  // A closed line also has a corner where its last segment meets its first, so it has as many
  // corners as segments; an open one has one fewer.
  size_t corners = closed ? segments : segments - 1;
  for (size_t k = 0; k < corners; ++k) {
    size_t in = k, out = (k + 1) % segments;
    // The last corner of a closed line wraps to point 0, whose fraction is 0, so it takes the
    // start width and colour.
    size_t at = k + 1 < pts.size() - 1 ? k + 1 : 0;
    Vec2 n0 = normals[in], n1 = normals[out];
    float turn = n0.x * n1.y - n0.y * n1.x;  // > 0: turning left, the outer side is the right
    // A straight joint leaves no gap. A full reversal also has a turn near 0, but its dot product
    // is negative, so it still gets its fan.
    if (std::abs(turn) < 1e-6f && glm::dot(n0, n1) > 0) continue;
    float side = turn > 0 ? -1.0f : 1.0f;
    Vec2 a = n0 * side, b = n1 * side;
    // Signed angle from a to b. For a left turn from (1, 0) to (0, 1), a is (0, -1) and b is (1,
    // 0), giving a sweep of +90 degrees.
    float sweep = std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b));
    float h = halfWidth(along[at]);
    // With numCornerVertices at 0 the fan is a single triangle, a flat bevel; higher values round
    // it.
    fan(Vec2(pts[at]), pts[at].z, along[at], a, sweep, h, std::max(1, numCornerVertices + 1));
  }
  // Caps: half discs beyond the ends.
  if (numCapVertices > 0 && !closed) {
    const float pi = 3.14159265f;
    // The sweep runs counterclockwise, so starting at the left normal it passes behind the first
    // point. The end cap starts at the negated normal to bulge forward instead.
    fan(Vec2(pts.front()), pts.front().z, 0, normals.front(), pi, halfWidth(0), numCapVertices + 1);
    fan(Vec2(pts.back()), pts.back().z, 1, -normals.back(), pi, halfWidth(1), numCapVertices + 1);
  }
  list.Triangles(v, idx);
}

std::uint64_t LineRenderer::VisualSignature() const {
  std::uint64_t h = Renderer::VisualSignature();
  for (const Vec3& p : positions) Mix(h, Bits(p.x) ^ (Bits(p.y) << 32) ^ (Bits(p.z) << 16));
  Mix(h, Bits(startWidth) ^ (Bits(endWidth) << 32));
  Mix(h, Bits(widthMultiplier));
  Mix(h, Bits(startColor) ^ (Bits(endColor) << 1));
  // Counts and flags share one word, with the flags at bits 40 and 41, above the counts.
  Mix(h, static_cast<std::uint64_t>(numCornerVertices) | (static_cast<std::uint64_t>(numCapVertices) << 16) |
             (useWorldSpace ? 1ull << 40 : 0) | (loop ? 1ull << 41 : 0));
  // The sprite counts by address, so assigning another one changes this term but editing the same
  // one does not.
  Mix(h, reinterpret_cast<std::uintptr_t>(sprite.get()));
  return h;
}

}  // namespace oj
