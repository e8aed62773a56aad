#include "engine/debug_gui/debug_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace oj {

namespace {
constexpr float kDesktopDpi = 96;

// Makes the host's context current for the length of a scope.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* c) : previous_(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(c); }
  ~ContextScope() { ImGui::SetCurrentContext(previous_); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* previous_;
};
}  // namespace

DebugGui::DebugGui(Engine& engine) : engine_(engine) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // windows are placed by code, and nothing is written to disk
  io.LogFilename = nullptr;
  // The atlas is made now, so that passes run without a GL context (tests); the renderer
  // uploads it when it first draws.
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  ImGui::SetCurrentContext(previous);
  // Both live until the engine goes; the input never calls its blockers while being destroyed.
  engine.system<Input>().AddBlocker(*this, kBlockerOrder);
}

int DebugGui::screenWidth() const {
  auto* ui = const_cast<Engine&>(engine_).findSystem<UiSystem>();
  return ui ? static_cast<int>(ui->screenSize().x) : 540;
}

int DebugGui::screenHeight() const {
  auto* ui = const_cast<Engine&>(engine_).findSystem<UiSystem>();
  return ui ? static_cast<int>(ui->screenSize().y) : 960;
}

float DebugGui::dotsPerInch() const {
  // A phone-sized window of 540 logical pixels is drawn at its pixel density; the desktop's 96
  // dots per inch at density 1.
  return kDesktopDpi * std::max(1.0f, static_cast<float>(screenWidth()) / 540.0f);
}

void DebugGui::Add(DebugGuiClient* client) {
  if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) clients_.push_back(client);
}

void DebugGui::Remove(DebugGuiClient* client) {
  std::erase(clients_, client);
  if (clients_.empty() && drew_) {
    drew_ = false;
    windows_.clear();
    items_.clear();
    engine_.MarkVisualChange();
  }
}

void DebugGui::Pass() {
  if (clients_.empty()) return;
  ContextScope scope(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(screenWidth()), static_cast<float>(screenHeight()));
  io.DeltaTime = kFixedStep;
  if (Input* input = engine_.findSystem<Input>()) {
    Vec2 p = input->mousePosition();
    io.MousePos = ImVec2(p.x, p.y);
    io.MouseDown[0] = input->MouseButton();
    io.MouseWheel = input->wheelDelta().y;
  }
  items_.clear();
  ImGui::NewFrame();
  auto clients = clients_;  // a client may remove itself while drawing
  for (DebugGuiClient* c : clients)
    if (std::find(clients_.begin(), clients_.end(), c) != clients_.end()) c->OnGui(*this);
  ImGui::Render();

  windows_.clear();
  for (ImGuiWindow* w : context_->Windows)
    if (w->Active && !w->Hidden && !(w->Flags & ImGuiWindowFlags_ChildWindow))
      windows_.push_back({{w->Pos.x, w->Pos.y}, {w->Pos.x + w->Size.x, w->Pos.y + w->Size.y}});
  ImDrawData* data = ImGui::GetDrawData();
  bool drew = data && data->TotalVtxCount > 0;
  if (drew || drew_) engine_.MarkVisualChange();
  drew_ = drew;
}

void DebugGui::NoteItem(const std::string& name) {
  ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  items_[name] = {{a.x, a.y}, {b.x, b.y}};
}

std::optional<std::pair<Vec2, Vec2>> DebugGui::ItemRect(const std::string& name) const {
  auto it = items_.find(name);
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

bool DebugGui::HitTest(Vec2 screen) {
  if (!drew_) return false;
  for (auto& [a, b] : windows_)
    if (screen.x >= a.x && screen.y >= a.y && screen.x <= b.x && screen.y <= b.y) return true;
  return false;
}

}  // namespace oj
