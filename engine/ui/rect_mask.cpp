/*
 * Flips the rectangle's upward y for clipping; without a RectTransform the result is practically
 * unbounded.
 */
#include "engine/ui/rect_mask.h"

namespace oj {

UiRect RectMask2D::ScreenClip(float screenHeight) const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return {{-1e9f, -1e9f}, {2e9f, 2e9f}};
  UiRect w = rt->WorldBounds();  // y up
  return {{w.min.x, screenHeight - w.max().y}, w.size};
}

}  // namespace oj
