/*
 * Sends each message to the installed hook, or to standard error when there is none. ReportOnce
 * filters repeats before passing on to Report.
 */
#include "platform/log_hook.h"

#include <cstdio>
#include <set>
#include <string>

namespace oj::platform {

namespace {

LogHook& Hook() {
  static LogHook hook;
  return hook;
}

// The transparent comparator lets find take a string_view without building a string.
std::set<std::string, std::less<>>& Given() {
  static std::set<std::string, std::less<>> given;
  return given;
}

}  // namespace

void SetLogHook(LogHook hook) { Hook() = std::move(hook); }

void Report(Severity severity, std::string_view text) {
  if (Hook()) {
    Hook()(severity, text);
    return;
  }
  const char* prefix = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void ReportOnce(Severity severity, std::string_view text) {
  auto& given = Given();
  // Only the text is compared: the same text with another severity is dropped too.
  if (given.find(text) != given.end()) return;
  given.emplace(text);
  Report(severity, text);
}

void ForgetReportsGivenOnce() { Given().clear(); }

}  // namespace oj::platform
