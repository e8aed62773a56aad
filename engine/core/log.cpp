/*
 * Sends each console line to standard error and to the registered sinks, and counts errors. The
 * free functions and ConsoleCapture all go through Console and share one process-wide state.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace oj {
namespace {

struct ConsoleState {
  std::map<int, Console::Sink> sinks;
  int next = 1;
  bool echo = true;
  int errors = 0;
};

// Built on first use, so code that logs during static initialization finds it ready.
ConsoleState& State() {
  static ConsoleState state;
  return state;
}

}  // namespace

void Console::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  // Counted before the echo test, so silencing the echo does not hide errors from ErrorCount.
  if (level == LogLevel::Error) ++s.errors;
  if (s.echo) {
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a zero byte, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
  }
  LogLine line{level, std::string(text)};
  // Copy so a sink may remove itself while being called.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(line);
}

int Console::AddSink(Sink sink) {
  auto& s = State();
  s.sinks[s.next] = std::move(sink);
  // Ids only grow, so the ordered map calls sinks in the order they were added.
  return s.next++;
}

void Console::RemoveSink(int id) { State().sinks.erase(id); }
void Console::SetEcho(bool on) { State().echo = on; }
int Console::ErrorCount() { return State().errors; }

void Log(std::string_view text) { Console::Write(LogLevel::Info, text); }
void LogWarning(std::string_view text) { Console::Write(LogLevel::Warning, text); }
void LogError(std::string_view text) { Console::Write(LogLevel::Error, text); }

ConsoleCapture::ConsoleCapture() {
  // The sink holds this object's address, so the destructor must remove it.
  sink_ = Console::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

ConsoleCapture::~ConsoleCapture() { Console::RemoveSink(sink_); }

std::vector<std::string> ConsoleCapture::Errors() const {
  std::vector<std::string> out;
  for (auto& l : lines_)
    if (l.level == LogLevel::Error) out.push_back(l.text);
  return out;
}

bool ConsoleCapture::Contains(std::string_view fragment) const {
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace oj
