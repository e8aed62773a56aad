#include "platform/log_hook.h"

#include <cstdio>
#include <string>

namespace oj::platform {

namespace {

LogHook& Hook() {
  static LogHook hook;
  return hook;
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

}  // namespace oj::platform
