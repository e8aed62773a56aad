#pragma once
// Scales a root canvas with the screen: the canvas is laid out in pixels of a reference
// screen (1080 x 1920 by default) and drawn at the scale that makes it fit the viewport.
//
//   CanvasScaler: {referenceResolution: [1080, 1920], match: 0}
//
// match: 0 fits the reference width, 1 the reference height, values between blend the two
// (logarithmically, so 0.5 is the geometric mean of the two factors).
#include "engine/core/behaviour.h"

namespace oj {

class CanvasScaler : public Component {
  DESCRIBE(CanvasScaler, Component, Optional(referenceResolution, match))

  static constexpr Vec2 kReferenceResolution{1080, 1920};

  // Screen pixels per canvas unit, as of the last layout.
  float scaleFactor() const { return scaleFactor_; }
  // The factor for a viewport of this many pixels.
  float FactorFor(Vec2 viewportPixels) const;

  Vec2 referenceResolution = kReferenceResolution;
  float match = 0;  // 0 width .. 1 height

 private:
  friend class UiSystem;
  float scaleFactor_ = 1;
};

}  // namespace oj
