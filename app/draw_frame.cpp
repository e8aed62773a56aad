#include "app/draw_frame.h"

#include "engine/render/render_system.h"

namespace oj {

void DrawFrame(Engine& engine, platform::Window& window) {
  // The engine's scenes through their cameras, into the window's drawable.
  window.MakeCurrent();
  engine.system<RenderSystem>().Draw(window.width(), window.height());
  window.Present();
}

}  // namespace oj
