#pragma once
// What the app's frame loop tells the game about its window and the system. The loop raises
// these; the kernel, the shell and the input system subscribe.
#include "engine/core/signal.h"
#include "platform/window/events.h"

namespace oj {

struct AppEvents {
  // True when the app goes to the background (its window is minimised) and stops stepping;
  // false when it comes back.
  static inline Signal<bool> pause;
  // False when the window loses the input focus, true when it gets it back. Not raised while
  // the engine is suspended.
  static inline Signal<bool> focus;
  // The frame's window and input events, once a frame before its logic steps. Dropped while
  // the engine is suspended.
  static inline Signal<const platform::EventList&> input;
  // How many logic steps the loop runs for the events just raised through `input` (raised after
  // it, before the first of them). When the loop falls behind the display it runs several, and
  // the input system shares the frame's pointer motion out over them.
  static inline Signal<int> steps;
};

}  // namespace oj
