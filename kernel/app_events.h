#pragma once
// The app's pause and focus changes, raised by the app's main loop from the window's events:
// pause(true) when it goes to the background, pause(false) when it comes back; focus likewise.
#include "engine/core/signal.h"

namespace oj {

struct AppEvents {
  static inline Signal<bool> pause;
  static inline Signal<bool> focus;
};

}  // namespace oj
