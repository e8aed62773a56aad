/*
 * Draws a developer log window with ImGui: a lone Show button while hidden, and rows of buttons
 * over a scrolling text area while shown. The component registers with the debug GUI while
 * enabled; each GUI pass then enters through OnGui, which fixes the screen sizes and calls the
 * derived window's OnGUI, and that can use DrawWindow for the common layout. Screen sizes are
 * shared by all windows, while scale, styles and scroll position belong to each one. Styles are
 * cached, so a change to the font scale or colour shows only after Clear.
 */
#include "diagnostics/console_base.h"

#include <imgui.h>

#include <cmath>

#include "engine/input/input.h"

namespace oj {

namespace {
bool screenTaken = false;
int buttonHeight = 0, mainWindowWidth = 0, mainWindowFullWidth = 0;
constexpr int kRowsPerScreen = 40;      // a button is this fraction of the screen's height
constexpr float kBaseFontSize = 16;     // at scale factor 1 and font scale 1
constexpr float kTextPadding = 10;      // pixels around the text, all four sides
constexpr float kTextAreaShare = 0.5f;  // of the screen's height, for the scrolling text

ImVec4 ToIm(Color c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

const std::array<Color, 5> ConsoleBase::fontColor = {
    Color{1, 1, 1, 1}, Color{0, 1, 0, 1}, Color{1, 0.92156863f, 0.015686275f, 1}, Color{1, 0, 0, 1}, Color{0, 1, 1, 1}};

int ConsoleBase::ButtonHeight() { return buttonHeight; }
int ConsoleBase::MainWindowWidth() { return mainWindowWidth; }
int ConsoleBase::MainWindowFullWidth() { return mainWindowFullWidth; }

// The first window to draw fixes the sizes for all of them, and a later change of screen size is
// not picked up. The division is between integers: a height of 1920 gives 48 pixels, 1919 gives
// 47.
void ConsoleBase::TakeScreen(const DebugGui& gui) {
  if (screenTaken) return;
  screenTaken = true;
  buttonHeight = gui.screenHeight() / kRowsPerScreen;
  mainWindowWidth = gui.screenWidth();
  mainWindowFullWidth = gui.screenWidth();
}

// The test is for an empty optional, not for zero. Clear leaves this value alone, so changing
// DpiScalingFactor after the first call has no effect. Before OnEnable has set the GUI pointer,
// the engine's own DebugGui is asked.
float ConsoleBase::ScaleFactor() {
  if (!scaleFactor) {
    DebugGui& g = gui_ ? *gui_ : engine().system<DebugGui>();
    scaleFactor = g.dotsPerInch() / static_cast<float>(DpiScalingFactor);
  }
  return *scaleFactor;
}

// At 160 dots per inch and a divisor of 100 the factor is 1.6, so the size is 25.6, rounded to 26;
// one press of "Size +" makes it 30.72, rounded to 31.
int ConsoleBase::FontSize() {
  // nearbyint rounds in the current mode, which is to the nearest with halves to even.
  return static_cast<int>(std::nearbyint(ScaleFactor() * kBaseFontSize * FontScale));
}

// The reference points into the cache and must not be used after Clear, which empties it.
const ConsoleBase::Style& ConsoleBase::TextStyle() {
  if (!textStyle_) textStyle_ = Style{skin ? skin->textColor : fontColor[static_cast<size_t>(_color)], FontSize()};
  return *textStyle_;
}

const ConsoleBase::Style& ConsoleBase::ButtonStyle() {
  // Buttons keep the GUI's own look, skin or not.
  if (!buttonStyle_) buttonStyle_ = Style{Color{1, 1, 1, 1}, FontSize()};
  return *buttonStyle_;
}

void ConsoleBase::Clear() {
  textStyle_.reset();
  buttonStyle_.reset();
}

void ConsoleBase::OnEnable() {
  gui_ = &engine().system<DebugGui>();
  gui_->Add(this);
}

// The pointer is kept after removal, so the scale and text height can still be worked out from it.
void ConsoleBase::OnDisable() {
  if (gui_) gui_->Remove(this);
}

// The sizes must be taken before the window's own pass, because Button and DrawWindow read them.
void ConsoleBase::OnGui(DebugGui& gui) {
  gui_ = &gui;
  TakeScreen(gui);
  OnGUI();
}

bool ConsoleBase::Button(const std::string& label) {
  const Style& style = ButtonStyle();
  // The font scale has to be set before the label is measured, since CalcTextSize uses the
  // window's current font size.
  ImGui::SetWindowFontScale(static_cast<float>(style.fontSize) / DebugGui::kBaseFontPixels);
  float height = static_cast<float>(ButtonHeight()) * ScaleFactor();
  ImVec2 size = ImGui::CalcTextSize(label.c_str());
  // The label's width plus padding on both sides, capped at the screen's width. Below, the height
  // grows to the text's own when an enlarged font no longer fits the standard row.
  float width = std::min(size.x + ImGui::GetStyle().FramePadding.x * 2, static_cast<float>(MainWindowWidth()));
  bool clicked = ImGui::Button(label.c_str(), ImVec2(width, std::max(height, size.y)));
  if (gui_) gui_->NoteItem(std::string(WindowName()) + "/" + label);
  return clicked;
}

// Both states use the same window name, and each Begin needs its End on every path. `clear` is
// called unchecked and must not be null, while `extraRow` may be empty. A click on Show or Close
// changes only the flag: the current pass finishes in its old state and the next one draws the new
// one.
void ConsoleBase::DrawWindow(bool& isShow, bool showButton, const std::string& text, void (*clear)(),
                             const std::function<void()>& extraRow) {
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
  if (!isShow) {
    // Without the button, the window comes back only when other code sets `isShow`.
    if (!showButton) return;
    // The pivot (1, 0) places the window's top right corner at the given point, so it stays on
    // screen whatever its width.
    if (ShowButtonAtRight())
      ImGui::SetNextWindowPos(ImVec2(static_cast<float>(MainWindowFullWidth()), 0), 0, ImVec2(1, 0));
    else
      ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowBgAlpha(0);
    ImGui::Begin(WindowName(), nullptr, flags | ImGuiWindowFlags_AlwaysAutoResize);
    if (Button("Show")) isShow = true;
    ImGui::End();
    return;
  }
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(static_cast<float>(MainWindowFullWidth()), 0));
  ImGui::Begin(WindowName(), nullptr, flags | ImGuiWindowFlags_AlwaysAutoResize);
  // Row 1.
  if (Button("Clear")) clear();
  ImGui::SameLine();
  if (Button("Close")) isShow = false;
  // Row 2, when the window has one.
  if (extraRow) extraRow();
  // Row 3.
  if (Button("Size +")) {
    FontScale += 0.2f;
    Clear();
  }
  ImGui::SameLine();
  if (Button("Size -")) {
    FontScale -= 0.2f;
    Clear();
  }
  ImGui::SameLine();
  if (Button("Color")) {
    Nextcolor();
    Clear();
  }
  // A finger dragged over the screen scrolls the text by its vertical movement.
  bool touched = false;
  // Only the first touch counts, and only in a pass where it moved; without an Input system the
  // window still draws.
  if (Input* input = engine().findSystem<Input>(); input && input->touchCount() > 0) {
    const Touch& t = input->GetTouch(0);
    if (t.phase == TouchPhase::Moved) {
      scrollPosition.y += t.deltaPosition.y;
      touched = true;
    }
  }
  // Fetched after the button rows, because their clicks may call Clear. A new size or colour thus
  // shows in the same pass, and the reference stays valid to the end.
  const Style& style = TextStyle();
  // Must be pushed before BeginChild, which reads it. A child without a border ignores this
  // padding unless AlwaysUseWindowPadding is set.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(kTextPadding, kTextPadding));
  ImGui::BeginChild("text",
                    ImVec2(static_cast<float>(MainWindowFullWidth()),
                           static_cast<float>(gui_ ? gui_->screenHeight() : 960) * kTextAreaShare),
                    false, ImGuiWindowFlags_AlwaysUseWindowPadding);
  // Set only during a drag, so that ImGui's own wheel and scrollbar handling decides the position
  // in other passes.
  if (touched) ImGui::SetScrollY(std::max(0.0f, scrollPosition.y));
  // The text is read-only: drawn, never edited.
  ImGui::SetWindowFontScale(style.fontSize > 0 ? static_cast<float>(style.fontSize) / DebugGui::kBaseFontPixels : 0.1f);
  ImGui::PushStyleColor(ImGuiCol_Text, ToIm(style.textColor));
  ImGui::PushTextWrapPos(0);
  // Drawn without format parsing, so a percent sign in a log line is harmless.
  ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  scrollPosition.y = ImGui::GetScrollY();
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::End();
}

}  // namespace oj
