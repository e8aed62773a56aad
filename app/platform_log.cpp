/*
 * Installs a hook that passes each platform message on to the console, keeping Error and Warning
 * as they are and turning other severities into Info.
 */
#include "app/platform_log.h"

#include "engine/core/log.h"
#include "platform/log_hook.h"

namespace oj {

void ForwardPlatformLog() {
  platform::SetLogHook([](platform::Severity s, std::string_view text) {
    Console::Write(s == platform::Severity::Error     ? LogLevel::Error
                   : s == platform::Severity::Warning ? LogLevel::Warning
                                                      : LogLevel::Info,
                   text);
  });
}

}  // namespace oj
