#pragma once
// Sprites: a rectangle of a texture drawn around a pivot. Content names them:
//
//   "NAME"            the symbol NAME of art.svg in the folder of the content (a level's folder)
//   "SHEET/NAME"      the symbol NAME of assets/art/SHEET.svg
//   "Thumbs/thumb_lv3"  otherwise a picture file under assets/resources/ (PNG), pivot at its centre
//
// A missing sprite is a content error that names it.
#include <memory>

#include "engine/core/asset.h"
#include "engine/render/bounds.h"
#include "engine/render/image.h"

namespace oj {

class Texture;

class Sprite : public Asset {
 public:
  // `rect` and `pivot` are texture pixels; the pivot is measured from the rect's lower left.
  // `border` (left, bottom, right, top, pixels) is the part that sliced drawing keeps unstretched.
  Sprite(std::shared_ptr<Texture> texture, RectInt rect, Vec2 pivot, float pixelsPerUnit, Vec4 border = Vec4(0));
  // A sprite over a whole texture, pivot given as a fraction of its size (0.5, 0.5 = centre).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivotFraction = {0.5f, 0.5f},
                                        float pixelsPerUnit = kPixelsPerUnit);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const RectInt& rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vec4 border() const { return border_; }

  // Size in world units.
  Vec2 size() const;
  // The box around the pivot in the sprite's own units (centre relative to the pivot).
  Bounds bounds() const;
  // Texture coordinates of the rect's lower left and upper right corners.
  Vec2 uvMin() const;
  Vec2 uvMax() const;

  // Whatever else must live as long as the sprite (the sheet it was cut from).
  std::shared_ptr<const void> owner;

 private:
  std::shared_ptr<Texture> texture_;
  RectInt rect_;
  Vec2 pivot_;
  float pixelsPerUnit_;
  Vec4 border_;
};

}  // namespace oj
