#pragma once
// Assembles the game: platform services, content, preferences, the window, the engine and the
// frame loop.
#include "app/options.h"

namespace oj {

// The name of the scene the game starts in when none is asked for.
inline constexpr const char* kFirstScene = "Start";

// Runs the game until its window closes; returns the process's exit code. `executable` is the
// program's path, used to find the content.
int RunGame(const AppOptions& options, const char* executable);

}  // namespace oj
