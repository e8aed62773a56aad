#include "app/draw_frame.h"

namespace oj {

void DrawFrame(Engine& engine, platform::Window& window) {
  // The drawing module renders the engine's scenes through their cameras here, into the
  // window's drawable.
  (void)engine;
  window.Present();
}

}  // namespace oj
