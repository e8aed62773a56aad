// `validate`: every scene loads on a bare engine without an error, every level counts
// something, so that it can only end by being played, and every level keeps readable, drawn
// pictures (its thumbnail and its hint).
#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/shell/level_control.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/pictures.h"

namespace oj::playtest {

namespace {

// A level controller with nothing in `itemGames` never sees its last item report done, so the
// level could only be "won" by skipping it. Names the scene's file.
std::string CountsNothing(Engine& engine, const std::string& scene) {
  for (Transform* root : engine.activeScene().roots())
    for (LevelControl* lc : root->gameObject().GetComponentsInChildren<LevelControl>(true)) {
      if (!lc->itemGames.empty()) continue;
      std::filesystem::path file = Scenes::FileOf(scene);
      return file.lexically_proximate(Resources::root()).string() +
             ": the level counts nothing (LevelControl's itemGames names no counted item or controller)";
    }
  return {};
}

}  // namespace

int Validate(const Options& o) {
  int failures = 0;
  for (const std::string& name : ScenesFor(o)) {
    ConsoleCapture capture;
    std::string problem;
    try {
      Engine engine(EngineOptions{o.seed ? o.seed : 1});
      engine.system<Scenes>().LoadNow(name);
      problem = CountsNothing(engine, name);
    } catch (const std::exception& e) {
      problem = e.what();
    }
    if (problem.empty() && !capture.Errors().empty()) problem = capture.Errors().front();
    const bool level = name.rfind("Level", 0) == 0, special = name.rfind("SPCLV", 0) == 0;
    if (problem.empty() && (level || special))
      problem = LevelPicturesProblem(Scenes::FileOf(name).parent_path(), special);
    failures += ReportScene(name, problem);
  }
  return failures;
}

}  // namespace oj::playtest
