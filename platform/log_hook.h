#pragma once
// Where the platform layer's messages go. The platform sits below the engine's console, so the
// app points this hook at the console once at start-up; until then lines go to standard error.
#include <functional>
#include <string_view>

namespace oj::platform {

enum class Severity { Info, Warning, Error };

using LogHook = std::function<void(Severity severity, std::string_view text)>;

// Replaces the hook; an empty one restores standard error.
void SetLogHook(LogHook hook);
void Report(Severity severity, std::string_view text);
// Reports a text only the first time it is given in this run (bad input read again and again).
void ReportOnce(Severity severity, std::string_view text);
void ForgetReportsGivenOnce();

}  // namespace oj::platform
