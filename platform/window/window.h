#pragma once
// The game window: resizable, portrait, HiDPI-aware, with an OpenGL ES 3.0 context that has a
// stencil buffer. Works headless with SDL_VIDEODRIVER=offscreen.
#include <memory>
#include <string>

#include "platform/window/events.h"

namespace oj::platform {

struct WindowOptions {
  std::string title = "Odd Jobs";
  int width = 540;  // logical size; the drawable may be larger on HiDPI screens
  int height = 960;
  bool visible = true;
  bool vsync = true;
};

class Window {
 public:
  virtual ~Window() = default;
  // Drawable size in pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Drawable pixels per logical window unit (2 on a HiDPI screen).
  virtual float pixelDensity() const = 0;
  virtual void MakeCurrent() = 0;
  virtual void Present() = 0;
  // Appends the events that arrived since the last call.
  virtual void PollEvents(EventList& out) = 0;
  virtual void SetSize(int width, int height) = 0;
};

// Opens the window; on failure returns null and sets `error` to one clear line.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string* error);

}  // namespace oj::platform
