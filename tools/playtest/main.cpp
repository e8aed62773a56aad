// The playtest driver: the real game, headless, on a throw-away data folder.
#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "tools/playtest/campaign.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/hints.h"
#include "tools/playtest/interrupt.h"
#include "tools/playtest/leave.h"
#include "tools/playtest/level_run.h"
#include "tools/playtest/mutate.h"
#include "tools/playtest/pictures.h"

// Plays every scene in a process of its own, so that each one starts as a fresh install would:
// nothing the previous run left in the game's process-wide state reaches it.
int EachSceneApart(const oj::playtest::Options& options, int (*command)(const oj::playtest::Options&)) {
  // Counts scenes, not faults: each scene adds at most one, so the result can be subtracted from
  // the number of scenes.
  int failures = 0;
  for (const std::string& scene : oj::playtest::ScenesFor(options)) {
    // The child inherits a copy of stdout's buffer, so text still waiting here would be printed
    // twice.
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
      oj::playtest::Options one = options;
      one.scenes = {scene};
      int failed = command(one);
      // _Exit runs no exit handlers or static destructors and does not flush stdio, so the child's
      // output has to be flushed by hand. The failure count shrinks to 0 or 1 because an exit
      // status keeps only 8 bits: 256 would read as 0.
      std::fflush(stdout);
      std::_Exit(failed ? 1 : 0);
    }
    int status = 0;
    // Waiting here, before the next fork, runs the scenes one at a time and keeps their output in
    // order.
    if (child < 0 || waitpid(child, &status, 0) < 0) {
      std::printf("%s FAILED cannot start a process for it\n", scene.c_str());
      ++failures;
    } else if (!WIFEXITED(status)) {
      std::printf("%s FAILED crashed (signal %d)\n", scene.c_str(), WIFSIGNALED(status) ? WTERMSIG(status) : 0);
      ++failures;
    } else if (WEXITSTATUS(status) != 0) {
      ++failures;
    }
  }
  return failures;
}

// Exits with 0 when nothing failed, 1 when something did, and 2 when the options or the command
// cannot be used.
int main(int argc, char** argv) {
  // Always headless: no display and no sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = oj::playtest::ParseOptions(args, &error);
  if (!options) {
    std::fprintf(stderr, "playtest: %s\n%s", error.c_str(), oj::playtest::Usage().c_str());
    return 2;
  }
  oj::Console::SetEcho(false);
  std::filesystem::path root = options->content.empty() ? std::filesystem::path(OJ_SOURCE_DIR) : options->content;
  // Set before any fork, so each child inherits the root; Mutate also takes it as the source of
  // its copy.
  oj::Resources::SetRoot(root);
  // Small scenes that prove the driver itself.
  oj::Scenes::AddSceneFolder(root / "tests" / "fixtures" / "scenes");
  int failures = 0;
  // The default unit is one scene; the branches that count something else overwrite it.
  int total = static_cast<int>(oj::playtest::ScenesFor(*options).size());
  if (options->command == "validate") {
    failures = oj::playtest::Validate(*options);
  } else if (options->command == "win") {
    failures = EachSceneApart(*options, oj::playtest::Win);
  } else if (options->command == "campaign") {
    failures = oj::playtest::Campaign(*options);
    total = 1;
  } else if (options->command == "interrupt") {
    failures = EachSceneApart(*options, oj::playtest::Interrupt);
  } else if (options->command == "leave") {
    failures = EachSceneApart(*options, oj::playtest::Leave);
  } else if (options->command == "pictures") {
    failures = EachSceneApart(*options, oj::playtest::Pictures);
  } else if (options->command == "hints") {
    failures = EachSceneApart(*options, oj::playtest::Hints);
  } else if (options->command == "monkey") {
    failures = EachSceneApart(*options, oj::playtest::Monkey);
  } else if (options->command == "bench") {
    failures = oj::playtest::Bench(*options);
  } else if (options->command == "mutate") {
    failures = oj::playtest::Mutate(*options);
    // Mutate counts failed mutants, not scenes: with 200 mutations and 3 failures the summary
    // reads "197 passed, 3 failed".
    total = options->mutations;
  } else if (options->command == "script") {
    failures = oj::playtest::Script(*options);
    total = 1;
  } else {
    std::fprintf(stderr, "playtest: '%s' needs the game's level controller\n", options->command.c_str());
    // Leaves before the summary, since nothing was played.
    return 2;
  }
  std::printf("%d passed, %d failed\n", total - failures, failures);
  return failures ? 1 : 0;
}
