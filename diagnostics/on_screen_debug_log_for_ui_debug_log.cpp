/*
 * Draws the shared UIDebugLog list in a console window and empties it on request; no lines are
 * kept here, so each draw reads the list afresh.
 */
#include "diagnostics/on_screen_debug_log_for_ui_debug_log.h"

#include "kernel/ui_debug_log.h"

namespace oj {

void OnScreenDebugLogForUIDebugLog::Clear(const std::string&) {
  if (Exists()) UIDebugLog::Clear();
}

void OnScreenDebugLogForUIDebugLog::Show() {
  if (Exists()) Instance->IsShow = !Instance->IsShow;
}

void OnScreenDebugLogForUIDebugLog::Awake() {
  Instance = this;
  if (autoHideOnDevice) gameObject().SetActive(false);
}

void OnScreenDebugLogForUIDebugLog::OnGUI() {
  std::string text;
  auto logs = UIDebugLog::GetLogs();
  // The break goes before each line but the first.
  for (size_t i = 0; i < logs.size(); ++i) text += (i ? "\n" : "") + logs[i];
  DrawWindow(IsShow, ShowButton, text, [] { UIDebugLog::Clear(); }, {});
}

}  // namespace oj
