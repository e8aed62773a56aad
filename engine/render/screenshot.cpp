/*
 * Checks for a GL context, captures the cameras' picture and writes it, stopping at the first step
 * that fails, so an empty capture never reaches the PNG writer.
 */
#include "engine/render/screenshot.h"

#include "engine/render/gl.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"

namespace oj {

bool SaveScreenshot(Engine& engine, const std::string& path, int width, int height, std::string* error) {
  if (!gpu::HasContext()) {
    if (error) *error = "no GL context to draw with";
    return false;
  }
  Picture image = engine.system<RenderSystem>().Capture(width, height);
  if (image.pixels.empty()) {
    if (error) *error = "nothing could be drawn";
    return false;
  }
  return WritePng(path, image, error);
}

}  // namespace oj
