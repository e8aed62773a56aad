#pragma once
// Facts about the device the game runs on: memory, screen, language, and the app's own
// identifier and version.
#include <string>

namespace oj::platform {

// The game's application identifier, as the stores and the publisher's services know it.
inline constexpr const char* kAppIdentifier = "com.oddjobs.game";

// The game's version ("1.0.0"), from the build.
const char* AppVersion();

// Installed memory in megabytes (0 when it cannot be read).
int SystemMemoryMegabytes();

struct PixelRect {
  int x = 0, y = 0;  // from the top left, pixels
  int width = 0, height = 0;
};

struct ScreenInfo {
  int width = 0;  // pixels
  int height = 0;
  PixelRect safeArea;    // the part clear of notches and rounded corners
  int refreshRate = 60;  // frames per second of the display
};

// What the screen's cut-outs (a notch, rounded corners, a home indicator) take from each edge,
// in pixels. A desktop window has none.
struct ScreenInsets {
  int top = 0, bottom = 0, left = 0, right = 0;
};
// Sets the cut-outs that QueryScreen keeps out of the safe area (tests stand in for a phone's).
void SetScreenInsets(ScreenInsets insets);

// The screen as the game sees it: the window's drawable size, its safe area (the whole of it
// less the cut-outs, so all of it on a desktop window), and the refresh rate of the display
// that shows the window.
ScreenInfo QueryScreen(int drawableWidth, int drawableHeight);

// The system's language as a lower-case two- or three-letter code ("en", "ko", "ja", "vi"),
// from LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order; "en" when none is set or it is
// the neutral "C" locale.
std::string SystemLanguage();

}  // namespace oj::platform
