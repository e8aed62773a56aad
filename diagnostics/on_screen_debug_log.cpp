/*
 * Keeps a bounded list of log lines, newest first, and shows it in the common console window. Log
 * echoes each message to the service log before storing it; storing, clearing and toggling need a
 * live window and otherwise report that none is set.
 */
#include "diagnostics/on_screen_debug_log.h"

#include <imgui.h>

#include "analytics/vessa_logs.h"
#include "kernel/service_links.h"
#include "kernel/ui_debug_log.h"

namespace oj {

namespace {
constexpr const char* kNoWindow = "Please set a Instance";
}

// Built on first use, so a line logged during static initialization finds the list ready.
std::deque<std::string>& OnScreenDebugLog::events() {
  static std::deque<std::string> list;
  return list;
}

void OnScreenDebugLog::Log(const std::string& message) {
  UIDebugLog::Log(message, false, LogType::Service);
  auto& list = events();
  if (static_cast<int>(list.size()) > kMaxEvents - 1) list.pop_back();  // one removal per call
  if (!Exists()) {
    UIDebugLog::Log(kNoWindow, false, LogType::Service);
    return;
  }
  list.push_front(message + "\n");
}

void OnScreenDebugLog::Clear(const std::string&) {
  if (!Exists()) {
    UIDebugLog::Log(kNoWindow, false, LogType::Service);
    return;
  }
  events().clear();
}

void OnScreenDebugLog::Show() {
  if (!Exists()) {
    UIDebugLog::Log(kNoWindow, false, LogType::Service);
    return;
  }
  Instance->IsShow = !Instance->IsShow;
}

void OnScreenDebugLog::Awake() {
  Instance = this;
  // It stays the instance while inactive and keeps receiving lines.
  if (autoHideOnDevice) gameObject().SetActive(false);
}

void OnScreenDebugLog::OnGUI() {
  std::string text;
  // Stored lines already end in a newline, so this second one leaves a blank line between entries.
  for (const std::string& e : events()) text += (text.empty() ? "" : "\n") + e;
  // The clearing lambda captures nothing because it must convert to a plain function pointer.
  DrawWindow(
      IsShow, ShowButton, text, [] { events().clear(); },
      [this] {
        if (Button("Check"))
          Log(std::string("FireBaseController.FireBaseRemoteReady") +
              (FireBaseLink::FireBaseRemoteReady ? "True" : "False"));
        ImGui::SameLine();
        if (Button("Fire a test log")) std::make_shared<VessaLogScreenView>()->Post(false, 0);
      });
}

}  // namespace oj
