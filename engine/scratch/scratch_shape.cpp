/*
 * Reads the corners and alpha of the sprite an object draws. The corners are filled in whenever
 * there is a sprite; the alpha stays empty when its texture yields no pixels, and the mask then
 * counts every pixel.
 */
#include "engine/scratch/scratch_shape.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace oj {

bool ReadSpriteShape(const GameObject& object, ScratchShape* out) {
  const auto* renderer = object.GetComponent<SpriteRenderer>();
  if (!renderer || !renderer->sprite) return false;
  const Sprite& sprite = *renderer->sprite;
  const float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : kPixelsPerUnit;
  const RectInt rect = sprite.rect();
  // The pivot is in pixels from the rectangle's lower left: a 100 x 100 sprite with pivot (50, 50)
  // at 100 pixels a unit spans -0.5 to 0.5.
  out->min = -sprite.pivot() / ppu;
  out->max = (Vec2(rect.width, rect.height) - sprite.pivot()) / ppu;
  out->width = 0;
  out->height = 0;
  out->alpha.clear();
  const auto& texture = sprite.texture();
  if (!texture || rect.empty()) return true;
  // The sprite's own pixels in its texture (an atlas holds many), bottom row first like the mask.
  const auto pixels = texture->Pixels();
  if (pixels.empty()) return true;
  out->width = rect.width;
  out->height = rect.height;
  out->alpha.assign(static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height), 0);
  for (int y = 0; y < rect.height; ++y)
    for (int x = 0; x < rect.width; ++x) {
      const int tx = rect.x + x, ty = rect.y + y;
      // Parts of the rectangle beyond the texture keep alpha 0 and so count as not visible.
      if (tx < 0 || ty < 0 || tx >= texture->width() || ty >= texture->height()) continue;
      out->alpha[static_cast<size_t>(y) * static_cast<size_t>(rect.width) + static_cast<size_t>(x)] =
          pixels[static_cast<size_t>(ty) * static_cast<size_t>(texture->width()) + static_cast<size_t>(tx)].a;
    }
  return true;
}

}  // namespace oj
