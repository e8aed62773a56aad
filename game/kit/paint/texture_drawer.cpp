/*
 * Gives the sprite's material its own copy of the mask and cuts brush strokes out of that copy.
 * Init has to run before the first stroke, since it makes the copy and caches the brush's pixels.
 * DrawAt leaves the clipped rectangle and its new pixels in members, and SaveTexture writes them
 * back, recounts and starts the timer that ends the isSaving lock.
 */
#include "game/kit/paint/texture_drawer.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace oj {

void TextureDrawer::Init() {
  InitMask();
  InitBrush();
}

void TextureDrawer::InitMask() {
  if (!sr) return;
  std::shared_ptr<Texture> source = sr->material()->GetTexture(maskTextureName);
  if (!source) return;
  dynamicMaskTexture = std::make_shared<Texture>(source->width(), source->height());
  dynamicMaskTexture->premultiplied = source->premultiplied;
  dynamicMaskTexture->filter = source->filter;
  dynamicMaskTexture->SetPixels(source->GetPixels());
  dynamicMaskTexture->Apply();
  // From here the material samples the copy, so strokes leave the source texture unchanged.
  SetMaskTexture(dynamicMaskTexture);
  UpdateCounter();
}

void TextureDrawer::InitBrush() {
  brushWidth = brushTexture->width();
  brushHeight = brushTexture->height();
  brushPixels = brushTexture->GetPixels();
  colors.assign(brushPixels.size(), Color{0, 0, 0, 0});
}

void TextureDrawer::SetMaskTexture(std::shared_ptr<Texture> tex) {
  if (sr) sr->material()->SetTexture(maskTextureName, std::move(tex));
}

void TextureDrawer::UpdateCounter() {
  if (!dynamicMaskTexture) return;
  // The threshold is scaled to byte alpha: 0.2 gives 51, so alpha 50 counts as cut out and 51 as
  // kept.
  const float threshold = cutoutThresh * 255.0f;
  auto pixels = dynamicMaskTexture->Pixels();
  totalPixel = static_cast<int>(pixels.size());
  blackPixel = static_cast<int>(
      std::count_if(pixels.begin(), pixels.end(), [threshold](const Rgba8& p) { return p.a < threshold; }));
  whitePixel = totalPixel - blackPixel;
}

void TextureDrawer::DrawAt(Vec2 target) {
  if (isSaving || !dynamicMaskTexture || !sr || !sr->sprite) return;
  const int maskW = dynamicMaskTexture->width(), maskH = dynamicMaskTexture->height();
  Vec3 p = transform().position();
  Bounds b = sr->sprite->bounds();
  const float u = (target.x - (p.x + b.center.x - b.extents.x)) / (2 * b.extents.x);
  const float v = (target.y - (p.y + b.center.y - b.extents.y)) / (2 * b.extents.y);
  const int px = static_cast<int>(u * static_cast<float>(maskW) - static_cast<float>(brushWidth / 2));
  const int py = static_cast<int>(v * static_cast<float>(maskH) - static_cast<float>(brushHeight / 2));

  // Clips the brush to the mask. With a 20-pixel brush and px = -5, x0 is 0, w is 15 and skipX is
  // 5, so brush columns 5 to 19 are used.
  const int x0 = std::max(px, 0), y0 = std::max(py, 0);
  int w = brushWidth + std::min(px, 0), h = brushHeight + std::min(py, 0);
  if (x0 + w > maskW) w = maskW - x0;
  if (y0 + h > maskH) h = maskH - y0;
  // A stroke wholly off the mask has nothing to read or write.
  if (w <= 0 || h <= 0) return;
  drawBoxUpperLeft = {x0, y0};
  drawBoxResize = {w, h};

  const RectInt rect{x0, y0, w, h};
  std::vector<Color> mask = dynamicMaskTexture->GetPixels(rect);
  // Locked before the event is raised, so a listener that calls DrawAt returns at once.
  isSaving = true;
  onDrawStart.Invoke();
  colors.assign(static_cast<size_t>(w) * static_cast<size_t>(h), Color{0, 0, 0, 0});
  const int skipX = -std::min(px, 0), skipY = -std::min(py, 0);
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      const size_t at = static_cast<size_t>(i * w + j);
      const float brush = brushPixels[static_cast<size_t>((j + skipX) + (i + skipY) * brushWidth)].a;
      // Clamped: a negative alpha would wrap round to opaque in a byte mask.
      colors[at].a = std::max(mask[at].a - brush, 0.0f);
    }
  }
  SaveTexture();
}

void TextureDrawer::SaveTexture() {
  const RectInt rect{drawBoxUpperLeft.x, drawBoxUpperLeft.y, drawBoxResize.x, drawBoxResize.y};
  dynamicMaskTexture->SetPixels(rect, colors);
  dynamicMaskTexture->Apply(rect);
  // Recounted before onDrawFinish, so its listeners read totals that include this stroke.
  UpdateCounter();
  onDrawFinish.Invoke();
  After(savingTime, [this] { SavingDone(); });
}

}  // namespace oj
