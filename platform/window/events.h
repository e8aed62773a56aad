#pragma once
// Platform input and window events, translated from the windowing library into plain records
// that the engine's input system consumes once a frame.
#include <cstdint>
#include <string>
#include <vector>

namespace oj::platform {

enum class EventKind {
  PointerDown,  // mouse button or finger pressed
  PointerMove,
  PointerUp,
  Wheel,  // dy > 0 scrolls up
  KeyDown,
  KeyUp,
  FocusLost,
  FocusGained,
  Minimised,
  Restored,
  Resized,
  Quit,
};

struct Event {
  EventKind kind;
  int pointer = 0;            // 0 for the mouse, 1 + finger index for touches
  float x = 0, y = 0;         // window pixels, origin top left
  float dx = 0, dy = 0;       // wheel steps
  std::string key;            // key name for KeyDown / KeyUp ("Escape", "Space", "A" ...)
  int width = 0, height = 0;  // Resized: the new drawable size in pixels
};

using EventList = std::vector<Event>;

}  // namespace oj::platform
