#pragma once
// What a scratch surface needs of the sprite it masks: the sprite's rectangle in its object's
// local space and which of its pixels are visible.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace oj {

class GameObject;

struct ScratchShape {
  Vec2 min{-0.5f, -0.5f};  // local units: the sprite's lower left corner about its pivot
  Vec2 max{0.5f, 0.5f};    // local units: its upper right corner
  int width = 0;           // pixels of `alpha`; 0 when every pixel is visible
  int height = 0;
  std::vector<std::uint8_t> alpha;  // the sprite's alpha, row 0 at the bottom
};

// The shape of the sprite an object's SpriteRenderer draws; false when it draws none.
bool ReadSpriteShape(const GameObject& object, ScratchShape* out);

}  // namespace oj
