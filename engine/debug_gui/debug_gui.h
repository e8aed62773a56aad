#pragma once
// The host of the immediate-mode developer windows (Dear ImGui). Developer tools register as
// clients; once every logic frame, after LateUpdate, the host feeds the GUI the frame's pointer
// state (from the engine's input, so the playtest driver's gestures reach it like the mouse),
// runs every client's GUI pass and keeps what it drew. The drawing module draws that over the
// frame after the UI canvases (Render). Presses on a developer window do not reach the game or
// the UI canvas below it.
//
// Nothing here runs while no client is registered: a player's game never makes a GUI frame.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer_blocker.h"

struct ImGuiContext;

namespace oj {

class DebugGui;

class DebugGuiClient {
 public:
  // Draws this client's windows with ImGui calls; the GUI context is current.
  virtual void OnGui(DebugGui& gui) = 0;

 protected:
  ~DebugGuiClient() = default;
};

class DebugGui : public System, public PointerBlocker {
 public:
  // Asked before the UI canvas, so a window over a panel takes the press.
  static constexpr int kBlockerOrder = 100;
  // The GUI's own font is drawn this many pixels high at scale 1.
  static constexpr float kBaseFontPixels = 13;

  explicit DebugGui(Engine& engine);
  SystemOrder order() const override { return SystemOrder::DebugGui; }
  ~DebugGui() override;

  void Add(DebugGuiClient* client);
  void Remove(DebugGuiClient* client);
  bool HasClients() const { return !clients_.empty(); }

  // The screen in pixels (the UI canvas's screen, or the default window's).
  int screenWidth() const;
  int screenHeight() const;
  // Dots per inch of the screen: the desktop's 96 at pixel density 1.
  float dotsPerInch() const;

  // Runs one GUI pass now (the frame does it after LateUpdate).
  void Pass();
  void OnLateUpdate() override { Pass(); }

  // Draws the last pass over the bound framebuffer of `width` x `height` pixels; the drawing
  // module calls it at the end of every frame it draws. Needs a GL context.
  void Render(int width, int height);

  // Clients name the widget they just drew ("OnScreenDebugLog/Close"), so that tools can find
  // it on screen.
  void NoteItem(const std::string& name);
  // The widget's rectangle in the last pass: screen pixels, origin top left (min, max).
  std::optional<std::pair<Vec2, Vec2>> ItemRect(const std::string& name) const;
  // Whether the last pass drew anything.
  bool drew() const { return drew_; }

  bool HitTest(Vec2 screen) override;
  void OnPress(int, Vec2) override {}
  void OnDrag(int, Vec2) override {}
  void OnRelease(int, Vec2) override {}

 private:
  Engine& engine_;
  ImGuiContext* context_ = nullptr;
  std::vector<DebugGuiClient*> clients_;
  std::map<std::string, std::pair<Vec2, Vec2>> items_;
  std::vector<std::pair<Vec2, Vec2>> windows_;  // the last pass's windows, screen pixels
  bool drew_ = false;
  bool rendererReady_ = false;
  std::uint64_t rendererGeneration_ = 0;
};

}  // namespace oj
