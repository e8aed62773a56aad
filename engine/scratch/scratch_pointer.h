#pragma once
// The pointer as scratch surfaces read it: pointer 0 held this frame, and its world point.
// Surfaces poll it themselves rather than waiting for pointer events, so that a stroke keeps
// going wherever the finger goes.
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace oj {

struct ScratchPointer {
  bool held = false;
  Vec2 world{0, 0};  // world units, through the main camera
};

ScratchPointer ReadScratchPointer(Engine& engine);

// Replaces where the pointer is read from (a test's own hand); an empty function goes back to
// the input system's pointer 0.
void SetScratchPointerReader(std::function<ScratchPointer(Engine&)> reader);

}  // namespace oj
