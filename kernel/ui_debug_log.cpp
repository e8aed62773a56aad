/*
 * Sends log lines to the console and to one static list, which the live panel colours, filters and
 * draws. With a panel, lines pass through its ShowLog, which tags them; without one, the logging
 * calls keep only forced Service lines, untagged. Awake registers the panel and fills its tags,
 * dimmed colours and filter flags, all indexed like acceptedLogs. ShowLog and the filter buttons
 * end in UpdateTextLog, which rebuilds the whole text.
 */
#include "kernel/ui_debug_log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "kernel/testing_settings.h"

namespace oj {

void UIDebugLog::Log(std::string_view log, bool force, LogType logType) {
  // The oj:: prefix selects the engine's console function; a plain Log here would find this method
  // and call itself without end.
  oj::Log(EnumName(logType) + ":Vessa " + std::string(log));
  LogWarning(log, force, logType);
}

void UIDebugLog::LogWarning(std::string_view log, bool force, LogType logType) {
  // A live panel gets the line whatever force says; force counts only without one.
  if (instance_) {
    instance_->ShowLog(log, logType);
  } else if (logType == LogType::Service && force) {
    AddLog(log, 1);
  }
}

void UIDebugLog::LogError(std::string_view log, bool force, LogType logType) { LogWarning(log, force, logType); }

// The level is a lower cut: at DebugLevel 1 this method is silent while Log1 and Log2 still write.
void UIDebugLog::Log0(std::string_view log, bool force, LogType logType) {
  if (TestingSettings::DebugLevel <= 0) Log(log, force, logType);
}
void UIDebugLog::Log1(std::string_view log, bool force, LogType logType) {
  if (TestingSettings::DebugLevel <= 1) Log(log, force, logType);
}
void UIDebugLog::Log2(std::string_view log, bool force, LogType logType) {
  if (TestingSettings::DebugLevel <= 2) Log(log, force, logType);
}

void UIDebugLog::AddLog(std::string_view log, int type) {
  if (instance_) return;
  logs_.push_back({type, std::string(log)});
  // The oldest line goes first, so adding a 51st drops the first.
  if (static_cast<int>(logs_.size()) > kMaxKeptWithoutPanel) logs_.erase(logs_.begin());
}

std::vector<std::string> UIDebugLog::GetLogs() {
  std::vector<std::string> out;
  for (auto& l : logs_) out.push_back(l.Mess);
  return out;
}

void UIDebugLog::Clear() { logs_.clear(); }

std::string UIDebugLog::ToRgbHex(const Color& c) {
  // The cast truncates: 0.5 gives 127.5, then 127, written as 7F.
  auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
  // Room for "#", six hex digits and the terminating zero.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

void UIDebugLog::Awake() {
  instance_ = this;
  if (close) close->onClick.AddListener(this, [this] { gameObject().SetActive(false); });
  if (deleteLog)
    deleteLog->onClick.AddListener(this, [this] {
      // Clear empties only the shared list, so the displayed text has to be blanked separately.
      SetText({});
      Clear();
    });
  SetText({});
  if (deactivateOnStart) gameObject().SetActive(false);
  colorTags_.clear();
  inactiveColors_.clear();
  for (size_t i = 0; i < acceptedLogs.size(); ++i) {
    // Channels beyond the end of colors fall back to white.
    Color c = i < colors.size() ? colors[i] : Color::White();
    colorTags_.push_back("<color=" + ToRgbHex(c) + ">" + EnumName(acceptedLogs[i]) + "</color>: ");
    inactiveColors_.push_back({c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a});
  }
  // All buttons are hidden first, then those with an accepted channel are shown again below, so
  // spare buttons in the scene stay hidden.
  for (auto& b : filterToggle)
    if (b) b->gameObject().SetActive(false);
  unenable_.assign(acceptedLogs.size(), false);
  // Also draws the lines that were kept before this panel existed.
  UpdateToggle();
  for (size_t i = 0; i < acceptedLogs.size() && i < filterToggle.size(); ++i) {
    if (!filterToggle[i]) continue;
    filterToggle[i]->gameObject().SetActive(true);
    // The index is captured by value, so each button keeps its own channel after the loop ends.
    filterToggle[i]->onClick.AddListener(this, [this, i] { OnFilterClick(static_cast<int>(i)); });
  }
}

void UIDebugLog::OnDestroy() {
  // The test keeps a newer panel registered when an older one is destroyed.
  if (instance_ == this) instance_ = nullptr;
}

// A line whose channel is not in acceptedLogs is neither kept nor shown.
void UIDebugLog::ShowLog(std::string_view log, LogType logType) {
  std::string text(log);
  for (size_t i = 0; i < acceptedLogs.size(); ++i) {
    if (acceptedLogs[i] != logType) continue;
    text = colorTags_.at(i) + text;
    logs_.push_back({static_cast<int>(i), text});
    if (static_cast<int>(logs_.size()) > maxLog) logs_.erase(logs_.begin());
    UpdateTextLog();
  }
}

bool UIDebugLog::filteredOut(int index) const {
  return index >= 0 && index < static_cast<int>(unenable_.size()) && unenable_[static_cast<size_t>(index)];
}

// A filtered-out channel gets the half-brightness colour prepared in Awake; an index outside the
// table gets white.
Color UIDebugLog::filterColor(int index) const {
  auto i = static_cast<size_t>(index);
  if (index < 0 || i >= inactiveColors_.size()) return Color::White();
  return filteredOut(index) ? inactiveColors_[i] : (i < colors.size() ? colors[i] : Color::White());
}

std::vector<std::string> UIDebugLog::GetLog() const {
  std::vector<std::string> out;
  // An entry whose channel has no filter slot here is always shown.
  for (auto& l : logs_)
    if (!filteredOut(l.TypeIndex)) out.push_back(l.Mess);
  return out;
}

void UIDebugLog::UpdateToggle() {
  for (size_t i = 0; i < acceptedLogs.size() && i < filterImgs.size(); ++i)
    if (filterImgs[i]) filterImgs[i]->SetColor(filterColor(static_cast<int>(i)));
  UpdateTextLog();
}

// Draws into the registered panel, which need not be the object it is called on.
void UIDebugLog::UpdateTextLog() {
  if (!instance_) return;
  std::string joined;
  auto lines = instance_->GetLog();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) joined += " \n";
    joined += lines[i];
  }
  instance_->SetText(std::move(joined));
}

void UIDebugLog::SetText(std::string text) {
  text_ = std::move(text);
  if (txt) txt->SetText(text_);
}

void UIDebugLog::OnFilterClick(int index) {
  if (index < 0 || index >= static_cast<int>(unenable_.size())) return;
  unenable_[static_cast<size_t>(index)] = !unenable_[static_cast<size_t>(index)];
  UpdateToggle();
}

}  // namespace oj
