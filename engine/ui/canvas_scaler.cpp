/*
 * Blends the width and height factors as logarithms: a 2160 x 1920 viewport against 1080 x 1920 at
 * match 0.5 gives 2^0.5, about 1.41.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace oj {

float CanvasScaler::FactorFor(Vec2 viewportPixels) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // The floor of 1 pixel keeps log2 away from zero.
  float w = std::log2(std::max(1.0f, viewportPixels.x) / referenceResolution.x);
  float h = std::log2(std::max(1.0f, viewportPixels.y) / referenceResolution.y);
  float m = std::clamp(match, 0.0f, 1.0f);
  return std::exp2(w + (h - w) * m);
}

}  // namespace oj
