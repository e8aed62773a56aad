#pragma once
// The engine console: every line the game writes goes through here, so tests and the playtest
// driver can capture it and fail on an unexpected error.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace oj {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Console {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Write(LogLevel level, std::string_view text);
  // Adds a sink and returns its id; lines reach sinks in the order they were added.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Silences the standard error echo (tests and tools capture instead).
  static void SetEcho(bool on);
  static int ErrorCount();
};

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

// Collects every line written while it lives.
class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  std::vector<std::string> Errors() const;
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  int sink_;
  std::vector<LogLine> lines_;
};

}  // namespace oj
