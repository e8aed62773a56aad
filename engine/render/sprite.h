#pragma once
// Sprites: a rectangle of a texture drawn around a pivot. The drawing module cuts them from
// SVG sheets and picture files; this is the part of the sprite that the UI canvas reads.
#include <memory>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace oj {

class Texture;

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const RectInt&) const = default;
};

class Sprite : public Asset {
 public:
  // `rect` and `pivot` are texture pixels; the pivot is measured from the rect's lower left.
  // `border` (left, bottom, right, top, pixels) is the part that sliced drawing keeps unstretched.
  Sprite(std::shared_ptr<Texture> texture, RectInt rect, Vec2 pivot, float pixelsPerUnit, Vec4 border = Vec4(0))
      : texture_(std::move(texture)),
        rect_(rect),
        pivot_(pivot),
        pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit),
        border_(border) {}

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const RectInt& rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vec4 border() const { return border_; }
  // Size in world units.
  Vec2 size() const { return Vec2(static_cast<float>(rect_.width), static_cast<float>(rect_.height)) / pixelsPerUnit_; }
  // Texture coordinates of the rect's corners (the whole texture until the drawing module lands).
  Vec2 uvMin() const { return {0, 0}; }
  Vec2 uvMax() const { return {1, 1}; }

 private:
  std::shared_ptr<Texture> texture_;
  RectInt rect_;
  Vec2 pivot_;
  float pixelsPerUnit_;
  Vec4 border_;
};

}  // namespace oj
