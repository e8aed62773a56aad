#include "app/draw_frame.h"

#include "engine/render/gl.h"
#include "engine/render/gpu_context.h"
#include "engine/render/render_system.h"

namespace oj {

void DrawFrame(Engine& engine, platform::Window& window) {
  // The engine's scenes through their cameras, into the window's drawable.
  window.MakeCurrent();
  engine.system<RenderSystem>().Draw(window.width(), window.height());
  window.Present();
  // Objects deleted this frame (a level's pages once it has gone) give their memory back only
  // once the driver's queue has run: wait for it here, in the frame that let them go.
  if (gpu::TakeReleased()) glFinish();
}

}  // namespace oj
