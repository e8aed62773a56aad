#pragma once
// What the UI canvas gives the input system: a press lands on the UI first when an element that
// blocks hits lies under it, and the UI then receives that hold's drags and release.
#include "engine/core/math.h"

namespace oj {

class PointerBlocker {
 public:
  virtual ~PointerBlocker() = default;
  // Whether an element that blocks hits lies under a screen point (pixels, origin top left).
  virtual bool HitTest(Vec2 screen) = 0;
  // A press that HitTest claimed; then a drag on every frame while it is held; then its release
  // (also when focus is lost).
  virtual void OnPress(int pointer, Vec2 screen) = 0;
  virtual void OnDrag(int pointer, Vec2 screen) = 0;
  virtual void OnRelease(int pointer, Vec2 screen) = 0;
};

}  // namespace oj
