// How the kernel reaches the developer tools: its two log windows and the SDK inspector. The
// link is installed when the program starts; the analytics post path writes into the SDK log
// window from then on, while one exists.
#include "analytics/base_vessa_analytic_log.h"
#include "diagnostics/on_screen_debug_log.h"
#include "diagnostics/on_screen_debug_log_for_ui_debug_log.h"
#include "diagnostics/vessa_sdk_inspector.h"
#include "kernel/service_links.h"

namespace oj {

namespace {

class DeveloperTools : public DiagnosticsLink {
 public:
  Component* LiveWindow(Window kind) override {
    if (kind == Window::SdkLog) return OnScreenDebugLog::Instance.get();
    return OnScreenDebugLogForUIDebugLog::Instance.get();
  }
  Component* AddWindow(Window kind, GameObject& object) override {
    if (kind == Window::SdkLog) return object.AddComponent<OnScreenDebugLog>();
    return object.AddComponent<OnScreenDebugLogForUIDebugLog>();
  }
  void MarkShown(Window kind, Component& window) override {
    if (kind == Window::SdkLog) {
      if (auto* w = dynamic_cast<OnScreenDebugLog*>(&window)) w->IsShow = true;
    } else if (auto* w = dynamic_cast<OnScreenDebugLogForUIDebugLog*>(&window)) {
      w->IsShow = true;
    }
  }
  void ShowSdkInfo() override { VessaSdk::VessaSdkInspector::GetInstance().ShowInfo(); }
};

const bool installed = [] {
  DiagnosticsLink::Install(std::make_shared<DeveloperTools>());
  BaseVessaAnalyticLog::onScreenLogWindow = [](const std::string& line) {
    if (OnScreenDebugLog::Exists()) OnScreenDebugLog::Log(line);
  };
  return true;
}();

}  // namespace

}  // namespace oj
