/*
 * Turns triangles, rectangles and glyph boxes given in a graphic's own space into screen vertices,
 * appended to the draw item the builder refers to. Every point passes through ToScreen, which
 * applies the world matrix and flips y, and every colour is multiplied by the tint. Nothing is
 * cleared here, so the order of calls is the draw order within the item.
 */
#include "engine/ui/ui_mesh.h"

#include <glm/geometric.hpp>

namespace oj {

namespace {
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

int UiDrawList::QuadCount() const {
  int n = 0;
  // Twelve vertices and three glyphs count as five quads; the division drops a lone triangle.
  for (auto& i : items) n += static_cast<int>(i.vertices.size() / 6 + i.glyphs.size());
  return n;
}

Vec2 UiMeshBuilder::ToScreen(Vec2 local) const {
  Vec4 w = matrix_ * Vec4(local, 0, 1);
  return {w.x, screenHeight_ - w.y};
}

// The zero w leaves translation out, and only the x axis is measured.
float UiMeshBuilder::pixelScale() const { return glm::length(Vec3(matrix_ * Vec4(1, 0, 0, 0))); }

void UiMeshBuilder::Triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uva, Vec2 uvb, Vec2 uvc, Color color) {
  Color t = Times(color, tint_);
  // Texture coordinates come in with the origin at the bottom left; the screen's is top left.
  item_.vertices.push_back({ToScreen(a), {uva.x, 1 - uva.y}, t});
  item_.vertices.push_back({ToScreen(b), {uvb.x, 1 - uvb.y}, t});
  item_.vertices.push_back({ToScreen(c), {uvc.x, 1 - uvc.y}, t});
}

void UiMeshBuilder::Quad(const UiRect& r, Vec4 uv, Color c) {
  Vec2 bl = r.min, tr = r.max(), br{tr.x, bl.y}, tl{bl.x, tr.y};
  Vec2 ubl{uv.x, uv.y}, utr{uv.z, uv.w}, ubr{uv.z, uv.y}, utl{uv.x, uv.w};
  Triangle(bl, br, tr, ubl, ubr, utr, c);
  Triangle(bl, tr, tl, ubl, utr, utl, c);
}

void UiMeshBuilder::Glyph(UiGlyph g, const UiRect& box, Vec2 origin, Color c) {
  Color t = Times(c, tint_);
  Vec2 tl{box.min.x, box.max().y}, tr = box.max(), br{box.max().x, box.min.y}, bl = box.min;
  g.origin = ToScreen(origin);
  g.corners[0] = {ToScreen(tl), {0, 0}, t};
  g.corners[1] = {ToScreen(tr), {1, 0}, t};
  g.corners[2] = {ToScreen(br), {1, 1}, t};
  g.corners[3] = {ToScreen(bl), {0, 1}, t};
  item_.glyphs.push_back(g);
}

}  // namespace oj
