#pragma once
// What is drawn over every camera, in screen pixels with the origin at the top left: the UI
// canvases. Overlays register with the RenderSystem, which asks each of them, in increasing
// `overlayOrder()`, to fill a ScreenPass once the cameras have drawn, and draws the pass in
// the order it was filled: one draw call per run of the same texture and clip rectangle.
// Glyphs come from the shared glyph cache (glyph_cache.h), the same as world text.
#include <optional>
#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

typedef struct _TTF_Font TTF_Font;

namespace oj {

class Material;
class Texture;

class ScreenPass {
 public:
  ScreenPass(int width, int height) : width_(width), height_(height) {}
  int width() const { return width_; }
  int height() const { return height_; }

  // What follows is drawn only inside `clip` (screen pixels, origin top left), or everywhere.
  void SetClip(std::optional<ViewportRect> clip);
  // Triangles of three vertices each; positions in screen pixels (z ignored), straight-alpha
  // tints. A null texture draws plain colour; a material draws through its own shader, whose
  // u_viewport is then the whole framebuffer.
  void Triangles(Texture* texture, std::span<const DrawVertex> vertices, Material* material = nullptr);
  // One glyph with its pen at `origin`; `right` and `up` are the screen offsets of one glyph
  // pixel along the baseline and up from it (for text that is neither scaled nor turned,
  // (1, 0) and (0, -1)).
  void Glyph(TTF_Font* font, char32_t codepoint, int outline, Vec2 origin, Vec2 right, Vec2 up, Rgba8 color);

  const DrawList& list() const { return list_; }
  const std::vector<ViewportRect>& clips() const { return clips_; }
  bool empty() const { return list_.commands().empty(); }

 private:
  int width_, height_;
  DrawList list_;
  std::vector<ViewportRect> clips_;
  std::vector<std::uint32_t> indices_;
};

class ScreenOverlay {
 public:
  virtual int overlayOrder() const { return 0; }
  // Adds what the overlay shows to the pass.
  virtual void DrawOverlay(ScreenPass& pass) = 0;

 protected:
  ~ScreenOverlay() = default;
};

}  // namespace oj
