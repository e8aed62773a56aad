// `validate`: every scene loads on a bare engine without an error, and each level scene has its
// controller (without one the level could never be played or left).
#include <string>

#include "engine/content/scenes.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/shell/level_control.h"
#include "game/shell/level_scene_name.h"
#include "tools/playtest/commands.h"

namespace oj::playtest {

std::string ValidateScene(const std::string& name, std::uint64_t seed) {
  ConsoleCapture capture;
  std::string problem;
  try {
    Engine engine(EngineOptions{seed ? seed : 1});
    engine.system<Scenes>().LoadNow(name);
    bool controlled = LevelNumberOf(name) <= 0;
    for (Transform* root : engine.activeScene().roots())
      controlled |= root->gameObject().GetComponentInChildren<LevelControl>(true) != nullptr;
    if (!controlled) problem = Scenes::FileOf(name).string() + ":1: a level scene needs a LevelControl";
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (problem.empty() && !capture.Errors().empty()) problem = capture.Errors().front();
  return problem;
}

int Validate(const Options& o) {
  int failures = 0;
  for (const std::string& name : ScenesFor(o)) failures += ReportScene(name, ValidateScene(name, o.seed));
  return failures;
}

}  // namespace oj::playtest
