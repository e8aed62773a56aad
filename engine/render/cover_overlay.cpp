/*
 * Holds one material and, while it is set, draws a quad with it over the whole screen pass.
 * Showing and hiding both go through the same setter, which asks for a redraw only when the
 * material changes.
 */
#include "engine/render/cover_overlay.h"

#include "engine/render/render_system.h"

namespace oj {

CoverOverlay::CoverOverlay(Engine& engine) : engine_(engine) {
  // Lives as long as the engine's systems, as the drawing pass requires of its overlays.
  engine_.system<RenderSystem>().AddOverlay(this);
}

void CoverOverlay::Show(std::shared_ptr<Material> material) {
  if (material_ == material) return;
  material_ = std::move(material);
  engine_.MarkVisualChange();
}

void CoverOverlay::Hide() { Show(nullptr); }

void CoverOverlay::DrawOverlay(ScreenPass& pass) {
  if (!material_) return;
  const float w = static_cast<float>(pass.width()), h = static_cast<float>(pass.height());
  const Rgba8 white{255, 255, 255, 255};
  // Two triangles in pixels; v runs against y, from 1 at y 0 to 0 at y h.
  const DrawVertex quad[6] = {{{0, 0, 0}, {0, 1}, white}, {{w, 0, 0}, {1, 1}, white}, {{w, h, 0}, {1, 0}, white},
                              {{0, 0, 0}, {0, 1}, white}, {{w, h, 0}, {1, 0}, white}, {{0, h, 0}, {0, 0}, white}};
  // Clears any clip rectangle still set, which could cut the cover short.
  pass.SetClip(std::nullopt);
  pass.Triangles(nullptr, quad, material_.get());
}

}  // namespace oj
