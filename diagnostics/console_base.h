#pragma once
// The base of the on-screen developer log windows: buttons and text sized from the screen, and
// text the developer can enlarge, shrink and recolour. Drawn by the immediate-mode GUI
// (engine/debug_gui) while the component runs.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "diagnostics/gui_skin.h"
#include "engine/core/behaviour.h"
#include "engine/debug_gui/debug_gui.h"

namespace oj {

class ConsoleBase : public Behaviour, public DebugGuiClient {
 public:
  DESCRIBE(ConsoleBase, Behaviour, Optional(skin, DpiScalingFactor, FontScale))

  // The text colours the colour button steps through: white, green, yellow, red, cyan.
  static const std::array<Color, 5> fontColor;
  // Set once, from the screen, when a window first needs them.
  static int ButtonHeight();         // pixels: the screen height / 40
  static int MainWindowWidth();      // pixels: the screen width
  static int MainWindowFullWidth();  // pixels: the screen width

  // The text style of a pass: kept until Clear.
  struct Style {
    Color textColor;
    int fontSize = 0;  // pixels
  };

  // Dots per inch / DpiScalingFactor, taken at first use and kept for the window's life.
  float ScaleFactor();
  // ScaleFactor x 16 x FontScale, rounded half to even.
  int FontSize();
  const Style& TextStyle();
  const Style& ButtonStyle();

  // One button in the current row; true in the pass in which it is clicked.
  bool Button(const std::string& label);
  // Drops the cached styles: the next pass rebuilds them from FontSize and _color.
  void Clear();
  void Nextcolor() { _color = (_color + 1) % static_cast<int>(fontColor.size()); }

  std::shared_ptr<GuiSkin> skin;  // none: the GUI's default look
  int DpiScalingFactor = 100;     // divisor of the screen's dots per inch
  std::optional<float> scaleFactor;
  float FontScale = 1;
  int _color = 0;  // index into fontColor
  Vec2 scrollPosition{0, 0};

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnGui(DebugGui& gui) final;
  // The window's own pass.
  virtual void OnGUI() = 0;
  // The name of the window on screen, and the prefix of its widgets' names.
  virtual const char* WindowName() const = 0;
  // Where the hidden window's "Show" button sits: the top left, or the top right corner (so
  // that two hidden windows do not cover each other's button).
  virtual bool ShowButtonAtRight() const { return false; }

  // The rows and the read-only text area shared by both windows; `extraRow` draws row 2.
  void DrawWindow(bool& isShow, bool showButton, const std::string& text, void (*clear)(),
                  const std::function<void()>& extraRow);
  DebugGui* gui() const { return gui_; }

 private:
  static void TakeScreen(const DebugGui& gui);
  DebugGui* gui_ = nullptr;
  std::optional<Style> textStyle_;
  std::optional<Style> buttonStyle_;
};

}  // namespace oj
