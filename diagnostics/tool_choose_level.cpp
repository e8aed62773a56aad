/*
 * Turns the typed text into a scene name and loads it only after two checks: ParseLevel accepts
 * the number, then Scenes::Exists finds the scene.
 */
#include "diagnostics/tool_choose_level.h"

#include <charconv>

#include "engine/content/scenes.h"
#include "kernel/ui_debug_log.h"

namespace oj {

std::optional<int> ToolChooseLevel::ParseLevel(const std::string& text) {
  size_t a = text.find_first_not_of(" \t");
  size_t b = text.find_last_not_of(" \t");
  if (a == std::string::npos) return std::nullopt;
  int n = 0;
  const char* first = text.data() + a;
  const char* last = text.data() + b + 1;
  auto r = std::from_chars(first, last, n);
  // The parse must end exactly at the last non-blank character: "12a" stops early and is refused,
  // as is a number too large for int.
  if (r.ec != std::errc() || r.ptr != last) return std::nullopt;
  return n;
}

void ToolChooseLevel::ChooseLevel() {
  std::string text = inf ? inf->GetText() : std::string();
  std::optional<int> n = ParseLevel(text);
  if (!n) {
    UIDebugLog::LogWarning("ToolChooseLevel: '" + text + "' is not a level number", false, LogType::Service);
    Log("ToolChooseLevel: '" + text + "' is not a level number; nothing changes");
    return;
  }
  // The number, not the text, builds the name: "007" gives Level7.
  std::string scene = "Level" + std::to_string(*n);
  if (!Scenes::Exists(scene)) {
    Log("ToolChooseLevel: there is no level " + std::to_string(*n) + "; nothing changes");
    return;
  }
  Log("ToolChooseLevel: loading " + scene);
  engine().system<Scenes>().Load(scene);
}

}  // namespace oj
