#include "platform/device/device_info.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace oj::platform {

namespace {

constexpr int kFallbackRefreshRate = 60;

ScreenInsets screenInsets;  // none: a desktop window

// "ko_KR.UTF-8" gives "ko"; "C", "POSIX" and empty texts give nothing.
std::string LanguageOf(const std::string& locale) {
  auto end = locale.find_first_of("_.@-");
  std::string code = locale.substr(0, end);
  if (code.size() < 2 || code.size() > 3) return {};
  for (char& c : code) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code == "posix" ? std::string() : code;
}

}  // namespace

const char* AppVersion() { return OJ_APP_VERSION; }

int SystemMemoryMegabytes() {
  int mb = SDL_GetSystemRAM();
  return mb > 0 ? mb : 0;
}

void SetScreenInsets(ScreenInsets insets) { screenInsets = insets; }

ScreenInfo QueryScreen(int drawableWidth, int drawableHeight) {
  ScreenInfo s;
  s.width = drawableWidth;
  s.height = drawableHeight;
  const ScreenInsets& in = screenInsets;
  s.safeArea = PixelRect{in.left, in.top, std::max(0, drawableWidth - in.left - in.right),
                         std::max(0, drawableHeight - in.top - in.bottom)};
  s.refreshRate = kFallbackRefreshRate;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return s;
  int display = 0;
  if (SDL_Window* w = SDL_GL_GetCurrentWindow()) display = SDL_GetWindowDisplayIndex(w);
  SDL_DisplayMode mode;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    s.refreshRate = mode.refresh_rate;
  return s;
}

std::string SystemLanguage() {
  // LANGUAGE is a list of preferences ("vi:en"); its first entry counts.
  if (const char* list = std::getenv("LANGUAGE")) {
    std::string first(list);
    first = first.substr(0, first.find(':'));
    if (auto code = LanguageOf(first); !code.empty()) return code;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    // The first variable that is set decides, as it does for the C library.
    auto code = LanguageOf(value);
    return code.empty() ? "en" : code;
  }
  return "en";
}

}  // namespace oj::platform
