#pragma once
// The game's command line: `oddjobs [--data-dir DIR] [--size WxH] [--scene NAME] [--help]`.
#include <string>
#include <vector>

namespace oj {

struct AppOptions {
  std::string dataDir;  // empty: the system's per-user folder
  int width = 540;      // logical window size
  int height = 960;
  std::string scene;  // empty: the game's first scene
};

struct ParsedOptions {
  AppOptions options;
  // -1 to go on and start the game; otherwise the process ends with this code after printing
  // `message` (the usage for --help and for mistakes).
  int exitCode = -1;
  std::string message;
};

extern const char* const kUsage;

// `args` are the arguments after the program's name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

}  // namespace oj
