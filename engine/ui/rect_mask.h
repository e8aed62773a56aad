#pragma once
// Clips everything below it to its rectangle, for drawing and for pointer hits (a list's
// viewport).
//
//   RectMask2D: {}
#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace oj {

class RectMask2D : public Component {
  DESCRIBE(RectMask2D, Component)

  // The clip rectangle in screen pixels, origin top left.
  UiRect ScreenClip(float screenHeight) const;
};

}  // namespace oj
