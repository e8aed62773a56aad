// The playtest driver: the real game, headless, on a throw-away data folder.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "tools/playtest/commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = oj::playtest::ParseOptions(args, &error);
  if (!options) {
    std::fprintf(stderr, "playtest: %s\n%s", error.c_str(), oj::playtest::Usage().c_str());
    return 2;
  }
  oj::Console::SetEcho(false);
  oj::Resources::SetRoot(options->content.empty() ? std::filesystem::path(OJ_SOURCE_DIR) : options->content);
  int failures = 0;
  if (options->command == "validate") {
    failures = oj::playtest::Validate(*options);
  } else {
    std::fprintf(stderr, "playtest: '%s' needs the game's level controller\n", options->command.c_str());
    return 2;
  }
  int total = static_cast<int>(oj::playtest::ScenesFor(*options).size());
  std::printf("%d passed, %d failed\n", total - failures, failures);
  return failures ? 1 : 0;
}
