#pragma once
// The card the host shows over everything while the mediation stand-in puts up a full-screen
// ad. The engine is suspended then (no steps, no input), so the card is drawn as a screen
// overlay of the drawing pass and takes the player's presses straight from the window's events:
// its close button closes the ad (a rewarded card closed before its countdown ends earns
// nothing), its other button counts as a click on the ad.
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/screen_pass.h"
#include "platform/window/events.h"

namespace oj {

class PlaceholderAdCard final : public System, public ScreenOverlay {
 public:
  explicit PlaceholderAdCard(Engine& engine);
  SystemOrder order() const override { return SystemOrder::AdCard; }

  // Above the UI canvases.
  int overlayOrder() const override { return 1000; }
  void DrawOverlay(ScreenPass& pass) override;

  // Once a host frame: asks for a redraw whenever what the card shows changes.
  void Poll();
  // The window's events while the engine is suspended; presses on the card's buttons go to the
  // stand-in. `width` x `height` is the window in pixels.
  void HandleEvents(const std::vector<platform::Event>& events, int width, int height);

  struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin top left
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  };
  struct Layout {
    Rect card, ribbon, art, close, visit;
    float scale = 1;  // screen pixels per unit of the 1080 x 1920 design
  };
  static Layout LayOut(int width, int height);

 private:
  Engine& engine_;
  // What was drawn last: whether a card was up, and its countdown.
  bool shown_ = false;
  int secondsLeft_ = -1;
  bool earned_ = false;
  int pressedButton_ = 0;  // 0 none, 1 close, 2 visit: where the current press began
};

}  // namespace oj
