// The canvases' part of the drawing pass: the draw list of every canvas, handed to the screen
// pass in draw order, with each item's clip rectangle and its glyphs from the shared cache.
#include <glm/geometric.hpp>

#include "engine/render/material.h"
#include "engine/render/screen_pass.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace oj {

namespace {

DrawVertex ToDraw(const UiVertex& v) {
  // The list's texture coordinates start at the top left; textures' at the bottom left.
  return {{v.position.x, v.position.y, 0}, {v.uv.x, 1 - v.uv.y}, Rgba8::From(v.color)};
}

// One glyph pixel along `edge`, or `fallback` when the box has no extent.
Vec2 Direction(Vec2 edge, Vec2 fallback) {
  float length = glm::length(edge);
  return length > 1e-4f ? edge / length : fallback;
}

}  // namespace

void UiSystem::DrawOverlay(ScreenPass& pass) {
  if (canvases_.empty()) return;
  // Like the cameras, the canvases fit the surface being drawn (a screenshot may be smaller
  // than the window); the window's size comes back afterwards.
  const int w = screenW_, h = screenH_;
  const bool resized = pass.width() != w || pass.height() != h;
  if (resized) ApplyScreen(pass.width(), pass.height());
  UiDrawList list = BuildDrawList();
  if (resized) {
    ApplyScreen(w, h);
    Layout();
  }
  std::vector<DrawVertex> vertices;
  for (const UiDrawItem& item : list.items) {
    std::optional<ViewportRect> clip;
    if (item.clip) clip = ViewportRect{item.clip->min.x, item.clip->min.y, item.clip->size.x, item.clip->size.y};
    pass.SetClip(clip);
    if (!item.vertices.empty()) {
      vertices.clear();
      for (const UiVertex& v : item.vertices) vertices.push_back(ToDraw(v));
      // Sprites of the UI are the drawing module's, so their texture is one of its textures.
      Material* material = item.source ? item.source->material.get() : nullptr;
      pass.Triangles(const_cast<Texture*>(static_cast<const Texture*>(item.texture)), vertices, material);
    }
    if (item.glyphs.empty() || !item.font) continue;
    for (const UiGlyph& g : item.glyphs) {
      const Vec2 tl = g.corners[0].position, tr = g.corners[1].position, bl = g.corners[3].position;
      Vec2 right = Direction(tr - tl, {1, 0});
      Vec2 up = Direction(tl - bl, {0, -1});
      int outline = g.outline > 0 ? std::max(1, static_cast<int>(g.outline + 0.5f)) : 0;
      pass.Glyph(item.font->Handle(g.pixelSize), g.codepoint, outline, g.origin, right, up,
                 Rgba8::From(g.corners[0].color));
    }
  }
}

}  // namespace oj
