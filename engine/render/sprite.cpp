/*
 * Holds a pixel rectangle of a texture and converts it on demand into world units, for placing,
 * and into texture coordinates, for sampling.
 */
#include "engine/render/sprite.h"

#include "engine/render/texture.h"

namespace oj {

// A density of zero or less falls back to the default, so size() and bounds() never divide by
// zero.
Sprite::Sprite(std::shared_ptr<Texture> texture, RectInt rect, Vec2 pivot, float pixelsPerUnit, Vec4 border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit),
      border_(border) {}

// Reads the texture's size before moving the pointer on, so the texture must not be null. A 64 x
// 32 texture with the centre pivot gets (32, 16).
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivotFraction, float pixelsPerUnit) {
  RectInt r{0, 0, texture->width(), texture->height()};
  Vec2 pivot{pivotFraction.x * static_cast<float>(r.width), pivotFraction.y * static_cast<float>(r.height)};
  return std::make_shared<Sprite>(std::move(texture), r, pivot, pixelsPerUnit);
}

Vec2 Sprite::size() const {
  return Vec2(static_cast<float>(rect_.width), static_cast<float>(rect_.height)) / pixelsPerUnit_;
}

Bounds Sprite::bounds() const {
  Vec2 lo = -pivot_ / pixelsPerUnit_;
  return Bounds::FromMinMax(lo, lo + size());
}

// For a rect 100 wide at x 50 in a texture 200 wide, u runs from 0.25 here to 0.75 in uvMax().
Vec2 Sprite::uvMin() const {
  return {static_cast<float>(rect_.x) / static_cast<float>(texture_->width()),
          static_cast<float>(rect_.y) / static_cast<float>(texture_->height())};
}

Vec2 Sprite::uvMax() const {
  return {static_cast<float>(rect_.x + rect_.width) / static_cast<float>(texture_->width()),
          static_cast<float>(rect_.y + rect_.height) / static_cast<float>(texture_->height())};
}

}  // namespace oj
