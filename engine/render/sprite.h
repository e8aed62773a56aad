#pragma once
// A sprite: a named picture cut from a sheet, loaded by name as an asset. This is the part of
// the sprite that the UI canvas reads; the drawing module owns the sheets and textures.
#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace oj {

class Sprite : public Asset {
 public:
  const void* texture = nullptr;  // the texture the sprite is cut from
  Vec4 uv{0, 0, 1, 1};            // u0, v0 (bottom left), u1, v1 (top right)
  Vec2 size{0, 0};                // pixels at the design density (100 a unit)
  Vec2 pivot{0.5f, 0.5f};         // fraction of the size
  Vec4 border{0, 0, 0, 0};        // nine-slice borders in pixels: left, bottom, right, top
};

}  // namespace oj
