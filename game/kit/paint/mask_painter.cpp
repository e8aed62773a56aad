/*
 * Each Update maps the tool to a mask pixel, flips a disc there and compares the painted share
 * with the threshold. cleanPixels is the running count behind that share: PaintDisc adds to it and
 * Clear resets it, so the texture is never rescanned. Start has to create the texture before Clear
 * fills it and Bind hands it to the material.
 */
#include "game/kit/paint/mask_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"

namespace oj {

namespace {
constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// Colours equal within the tolerance; on 8-bit channels that is byte equality.
bool Same(Rgba8 a, Rgba8 b) {
  const auto near = [](std::uint8_t x, std::uint8_t y) {
    return std::abs((x - y) / 255.0f) <= MaskPainter::kColourTolerance;
  };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}
}  // namespace

Rgba8 MaskPainter::StartColour() const { return startWhite ? kWhite : kBlack; }

void MaskPainter::Start() {
  maskTexture = std::make_shared<Texture>(kSize, kSize);
  maskTexture->mipmaps = false;
  totalPixels = kSize * kSize;
  IsDone = false;
  Clear();
  Bind();
}

void MaskPainter::Bind() {
  const auto& material = dirtRenderer->material();
  // Only the plain sprite shader is replaced; a material that already has another shader keeps it.
  if (material->shaderName() == "sprite") material->SetShader(kShaderName);
  material->SetTexture(kMaskTextureName, maskTexture);
  // The sprite's corners in texture coordinates go to the shader; without a sprite, the whole 0 to
  // 1 square does.
  Color uv{0, 0, 1, 1};
  if (dirtRenderer->sprite) {
    const Vec2 a = dirtRenderer->sprite->uvMin(), b = dirtRenderer->sprite->uvMax();
    uv = {a.x, a.y, b.x, b.y};
  }
  material->SetColor(kMaskUvName, uv);
}

// Leaves IsDone alone, so clearing a finished mask does not start the painting again.
void MaskPainter::Clear() {
  if (!maskTexture) return;
  std::fill(maskTexture->Pixels().begin(), maskTexture->Pixels().end(), StartColour());
  maskTexture->Apply();
  cleanPixels = 0;
}

bool MaskPainter::ToolPoint(int& cx, int& cy) const {
  const Bounds b = dirtRenderer->bounds();
  const Vec3 tool = cloth->localPosition();
  if (!b.Contains(Vec2(tool))) return false;
  const Vec3 p = dirtRenderer->transform().InverseTransformPoint(tool);
  // Local 0 falls on the middle of the mask. With extents.x of 2, a p.x of 1 gives u = 0.75 and
  // pixel 768.
  const float u = p.x / (2 * b.extents.x) + 0.5f;
  const float v = p.y / (2 * b.extents.y) + 0.5f;
  cx = static_cast<int>(u * kSize);
  cy = static_cast<int>(v * kSize);
  return true;
}

int MaskPainter::PaintDisc(int cx, int cy) {
  // 1024 x 0.1 is cut down to a radius of 102 pixels.
  const int r = static_cast<int>(kSize * kRadiusShare);
  const Rgba8 from = StartColour();
  const Rgba8 to = startWhite ? kBlack : kWhite;
  std::span<Rgba8> px = maskTexture->Pixels();
  int flipped = 0;
  for (int i = -r; i <= r; ++i) {
    for (int j = -r; j <= r; ++j) {
      if (i * i + j * j > r * r) continue;
      // Near the edge every offset beyond it lands on the edge pixel, which counts once.
      const int x = std::clamp(cx + j, 0, kSize - 1);
      const int y = std::clamp(cy + i, 0, kSize - 1);
      Rgba8& p = px[static_cast<size_t>(x + y * kSize)];
      if (!Same(p, from)) continue;
      p = to;
      ++flipped;
    }
  }
  // Uploads just the disc's bounding square, clipped to the mask: a cx of 50 gives columns 0 to
  // 152, a width of 153.
  const int x0 = std::clamp(cx - r, 0, kSize - 1), x1 = std::clamp(cx + r, 0, kSize - 1);
  const int y0 = std::clamp(cy - r, 0, kSize - 1), y1 = std::clamp(cy + r, 0, kSize - 1);
  maskTexture->Apply({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
  cleanPixels += flipped;
  if (flipped > 0) engine().MarkVisualChange();
  return flipped;
}

void MaskPainter::Update() {
  if (IsDone || !maskTexture || !ToolWorking()) return;
  const float now = static_cast<float>(time().time);
  if (interval && now - lastPaintTime <= paintInterval) return;
  int cx = 0, cy = 0;
  if (!ToolPoint(cx, cy)) return;
  PaintDisc(cx, cy);
  // Reached only after a disc was painted, so frames with the tool outside the surface do not use
  // up the interval.
  if (interval) lastPaintTime = now;
  if (PaintedShare() >= threshold) {
    // Set ahead of the callbacks, so listeners already see the painter as done.
    IsDone = true;
    onDone.Invoke();
    OnPainted();
  }
}

}  // namespace oj
