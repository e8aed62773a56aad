/*
 * Strokes a CPU mask along the pointer's path and keeps a texture and the display renderer's
 * material in step with it. Update dabs the mask and raises the change count; LateUpdate takes the
 * rectangle changed since the last one, so strokes, fills and clears made in between go up as one
 * union. The mask is built lazily by EnsureMask, from a given shape or the sprite's own, and
 * stands until SetShape drops it. Samples are kept as world points and turned into mask pixels
 * only when a stroke is made.
 */
#include "engine/scratch/scratch_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scratch/scratch_pointer.h"

namespace oj {

namespace {

constexpr int kMaxMaskSide = 2048;  // pixels: a surface of 40 units across at the mask's resolution
constexpr float kNoScale = 1e-6f;   // a surface scaled flat has no area to stroke

// A side of 1.28 units gives 64 pixels; a flat side still gives one, so the mask has at least one
// pixel to measure.
int MaskSide(float units) {
  return std::clamp(static_cast<int>(std::lround(units * ScratchLayer::kPixelsPerUnit)), 1, kMaxMaskSide);
}

}  // namespace

GameObject& ScratchLayer::display() { return displayObject ? *displayObject : gameObject(); }

void ScratchLayer::SetShape(ScratchShape shape) {
  shape_ = std::move(shape);
  // EnsureMask no longer reads the sprite once a shape has been given; the rebuild itself waits
  // for the next use.
  hasShape_ = true;
  maskReady_ = false;
}

void ScratchLayer::EnsureMask() {
  if (maskReady_) return;
  if (!hasShape_) {
    ScratchShape read;
    // When nothing can be read, shape_ keeps what it held: at first the unit square about the
    // origin, which gives a 50 x 50 mask.
    if (ReadSpriteShape(display(), &read)) shape_ = std::move(read);
  }
  const Vec2 size = glm::max(shape_.max - shape_.min, Vec2(0));
  const int w = MaskSide(size.x);
  const int h = MaskSide(size.y);
  std::vector<std::uint8_t> visible;
  // Alpha that does not match its stated size is passed over; `visible` then stays empty and Reset
  // counts every pixel.
  const bool hasAlpha = shape_.width > 0 && shape_.height > 0 &&
                        shape_.alpha.size() == static_cast<size_t>(shape_.width) * static_cast<size_t>(shape_.height);
  if (hasAlpha) {
    // The sprite's alpha sampled at each mask pixel's centre.
    visible.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
      // With 100 sprite rows on 64 mask rows, row 0 reads row 0 (0.78) and row 63 reads row 99
      // (99.2). The min keeps rounding from stepping past the last row.
      const int sy = std::min(shape_.height - 1, static_cast<int>((y + 0.5f) * shape_.height / h));
      for (int x = 0; x < w; ++x) {
        const int sx = std::min(shape_.width - 1, static_cast<int>((x + 0.5f) * shape_.width / w));
        visible[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
            shape_.alpha[static_cast<size_t>(sy) * static_cast<size_t>(shape_.width) + static_cast<size_t>(sx)] > 0;
      }
    }
  }
  mask_.Reset(w, h, std::move(visible));
  maskReady_ = true;
  maskTexture_.reset();  // a mask of another size needs a texture of its own
  boundRenderer_ = nullptr;
}

void ScratchLayer::CopyToTexture(const PixelRect& r) {
  const int w = mask_.width();
  auto pixels = maskTexture_->Pixels();
  const auto& mask = mask_.pixels();
  // Both keep their rows from the bottom; white with the mask as alpha.
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) {
      // One index serves both because LateUpdate makes the texture at the mask's size; `r` must
      // lie inside the mask.
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      pixels[i] = Rgba8{255, 255, 255, mask[i]};
    }
  maskTexture_->Apply({r.x, r.y, r.width, r.height});
}

void ScratchLayer::BindMask() {
  auto* renderer = display().GetComponent<SpriteRenderer>();
  if (!renderer) return;
  const auto& material = renderer->material();
  // Checked each late update, since the object may get another renderer or the material another
  // texture.
  if (boundRenderer_ != renderer || material->GetTexture(kMaskTextureName) != maskTexture_) {
    if (material->shaderName() == "sprite") material->SetShader(kShaderName);
    material->SetTexture(kMaskTextureName, maskTexture_);
    boundRenderer_ = renderer;
  }
  // Where the sprite lies in its texture (an atlas page holds many), so that the mask covers
  // exactly the sprite.
  Color uv{0, 0, 1, 1};
  if (renderer->sprite) {
    const Vec2 a = renderer->sprite->uvMin(), b = renderer->sprite->uvMax();
    uv = {a.x, a.y, b.x, b.y};
  }
  const Color now = material->GetColor(kMaskUvName);
  // HasColor is asked as well, so that a colour never set is written even if GetColor's answer
  // happens to match.
  if (!material->HasColor(kMaskUvName) || now.r != uv.r || now.g != uv.g || now.b != uv.b || now.a != uv.a)
    material->SetColor(kMaskUvName, uv);
}

const ScratchMask& ScratchLayer::mask() {
  EnsureMask();
  return mask_;
}

float ScratchLayer::ErasedFraction() {
  EnsureMask();
  return mask_.ErasedFraction();
}

void ScratchLayer::FillInstantly() {
  EnsureMask();
  mask_.EraseAll();
  ++changes_;
}

void ScratchLayer::ClearInstantly() {
  EnsureMask();
  mask_.ShowAll();
  ++changes_;
}

Vec2 ScratchLayer::MaskPoint(Vec2 world) {
  EnsureMask();
  const Transform& t = display().transform();
  // The display object's own z puts the point in the sprite's plane before it goes into local
  // space.
  const Vec3 local = t.InverseTransformPoint(Vec3(world, t.position().z));
  const Vec2 size = glm::max(shape_.max - shape_.min, Vec2(kNoScale));
  // With corners at -0.5 and 0.5 and 50 mask pixels, local 0 falls on 25. Points off the sprite
  // give values outside the mask, which Stamp and Stroke clip.
  return (Vec2(local) - shape_.min) / size * Vec2(mask_.width(), mask_.height());
}

// Radii in mask pixels along the sprite's own axes. Brush size 0.6 at BrushScale 1 is 0.3 world
// units; on an object scaled by 2 that is 0.15 local units, or 7.5 pixels at 50 a unit. The mask
// must be ready before the call, as its size is used here. Zero tells Update to make no stroke.
Vec2 ScratchLayer::BrushRadius() {
  const Vec3 scale = glm::abs(display().transform().lossyScale());
  if (scale.x < kNoScale || scale.y < kNoScale) return Vec2(0);
  const Vec2 size = glm::max(shape_.max - shape_.min, Vec2(kNoScale));
  const Vec2 pixelsPerLocalUnit = Vec2(mask_.width(), mask_.height()) / size;
  const Vec2 worldRadius = glm::abs(BrushScale) * (brushSize * 0.5f);
  return worldRadius / Vec2(scale) * pixelsPerLocalUnit;
}

// Without this, the first sample after enabling again would draw a line from the old point.
void ScratchLayer::OnDisable() { hadSample_ = false; }

void ScratchLayer::Update() {
  const ScratchPointer pointer = ReadScratchPointer(engine());
  if (!pointer.held || !inputEnabled || !IsAction) {
    hadSample_ = false;
    return;
  }
  EnsureMask();
  const Vec2 world = pointer.world + Vec2(offset);
  const Vec2 radius = BrushRadius();
  if (radius.x <= 0 || radius.y <= 0) return;
  if (hadSample_) {
    // Both ends go through the current transform, so the line starts where the last world point
    // falls on the object now.
    mask_.Stroke(MaskPoint(lastWorld_), MaskPoint(world), radius, mode);
  } else {
    mask_.Stamp(MaskPoint(world), radius, mode);
  }
  lastWorld_ = world;
  hadSample_ = true;
  // Counted even when the dabs miss the mask or change no pixel, so a still pointer that is held
  // goes on causing reports.
  ++changes_;
}

void ScratchLayer::LateUpdate() {
  EnsureMask();
  // Taking the rectangle also clears it in the mask, so it has to be copied in this same call or
  // the change would never reach the texture.
  PixelRect changed = mask_.TakeChanged();
  if (!maskTexture_) {
    // The whole mask, once; afterwards only what changed.
    maskTexture_ = std::make_shared<Texture>(mask_.width(), mask_.height(), Color::White());
    maskTexture_->SetName("scratch mask");
    changed = {0, 0, mask_.width(), mask_.height()};
  }
  // Comes before the early return because the renderer or its sprite can change in a frame without
  // strokes.
  BindMask();
  if (changed.empty()) return;
  CopyToTexture(changed);
  lastUpload_ = changed;
  engine().MarkVisualChange();
}

}  // namespace oj
