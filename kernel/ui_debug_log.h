#pragma once
// The publisher layer's one log entry. Every line goes to the engine console as
// "<channel>:Vessa <text>", and into a shared in-app list that an optional on-screen panel shows
// with one colour and one filter button per channel. The developer windows read the same list.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace oj {

// Log channels; the member name is written into lines.
OJ_ENUM(LogType, Bypass = 0, Ads = 1, Service = 2, PopupAndScreen = 3)

class UIDebugLog : public Behaviour {
 public:
  DESCRIBE(UIDebugLog, Behaviour,
           Optional(txt, close, deleteLog, deactivateOnStart, maxLog, acceptedLogs, colors, filterImgs, filterToggle))

  struct LogData {
    int TypeIndex = 0;  // index of the entry's channel in the panel's accepted channels
    std::string Mess;   // as shown, with its colour tag when it went through a panel
  };

  // Upper bound of the list kept while no panel exists.
  static constexpr int kMaxKeptWithoutPanel = 50;
  static inline int DefaultMaxLengthOfLog = 50;  // kept for the developer tools; nothing reads it

  static void Log(std::string_view log, bool force = false, LogType logType = LogType::Service);
  // As Log, without the console line.
  static void LogWarning(std::string_view log, bool force = false, LogType logType = LogType::Service);
  static void LogError(std::string_view log, bool force = false, LogType logType = LogType::Service);
  // Log while TestingSettings::DebugLevel is at most 0, 1 or 2.
  static void Log0(std::string_view log, bool force = false, LogType logType = LogType::Service);
  static void Log1(std::string_view log, bool force = false, LogType logType = LogType::Service);
  static void Log2(std::string_view log, bool force = false, LogType logType = LogType::Service);
  // Keeps a line in the shared list; only while no panel exists.
  static void AddLog(std::string_view log, int type);
  static std::vector<std::string> GetLogs();
  static void Clear();
  static const std::vector<LogData>& Logs() { return logs_; }
  // "#RRGGBB" of a colour, each channel clamped to 0..1, times 255, truncated.
  static std::string ToRgbHex(const Color& colour);
  static UIDebugLog* instance() { return instance_; }

  // ---- The panel ----
  void ShowLog(std::string_view log, LogType logType);
  // The kept lines whose channel this panel does not filter out, oldest first.
  std::vector<std::string> GetLog() const;
  void UpdateToggle();
  void UpdateTextLog();
  // The filter button of the accepted channel at `index` was pressed.
  void OnFilterClick(int index);

  const std::string& text() const { return text_; }
  bool filteredOut(int index) const;
  Color filterColor(int index) const;

  Ref<Text> txt;  // shows the lines
  Ref<Button> close;
  Ref<Button> deleteLog;
  bool deactivateOnStart = false;
  int maxLog = 5;
  std::vector<LogType> acceptedLogs;      // the channels this panel shows, in order
  std::vector<Color> colors;              // one per accepted channel
  std::vector<Ref<Image>> filterImgs;     // one per accepted channel
  std::vector<Ref<Button>> filterToggle;  // one per accepted channel (the scene may hold more)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline UIDebugLog* instance_ = nullptr;
  static inline std::vector<LogData> logs_;

  void SetText(std::string text);

  std::vector<bool> unenable_;
  std::vector<Color> inactiveColors_;
  std::vector<std::string> colorTags_;
  std::string text_;
};

}  // namespace oj
