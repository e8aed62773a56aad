#pragma once
// The one place where a frame is drawn and shown. The frame loop calls it only when something
// visible changed (or the window needs repainting).
#include "engine/core/engine.h"
#include "platform/window/window.h"

namespace oj {

void DrawFrame(Engine& engine, platform::Window& window);

}  // namespace oj
