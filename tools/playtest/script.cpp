// `script`: a file of gestures, waits and shots played from a fresh start of a scene.
#include <string>

#include "engine/core/log.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/harness.h"
#include "tools/playtest/level_run.h"
#include "tools/playtest/player.h"
#include "tools/playtest/walkthrough.h"

namespace oj::playtest {

namespace {
// The scene a fresh start of the game opens.
constexpr const char* kFirstScene = "Start";
}  // namespace

int Script(const Options& o) {
  std::string scene = o.scenes.empty() ? kFirstScene : o.scenes.front();
  ConsoleCapture capture;
  std::string problem;
  try {
    auto steps = LoadSteps(o.scriptFile);
    Harness h(o, scene);
    Player player(h, PlayerOptionsFor(o));
    // With --shots: a picture at the start and after each step besides the file's own.
    h.Shot("start");
    int step = 0;
    for (const Step& s : steps) {
      player.Play(s);
      if (!capture.Errors().empty()) break;
      if (s.kind != StepKind::Picture && s.kind != StepKind::Shot) h.Shot("after-" + std::to_string(++step));
    }
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (problem.empty() && !capture.Errors().empty()) problem = "error logged: " + capture.Errors().front();
  return ReportScene(scene, problem);
}

}  // namespace oj::playtest
