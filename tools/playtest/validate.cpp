// `validate`: every scene loads on a bare engine without an error, each level scene has its
// controller (without one the level could never be played or left), every level counts
// something, so that it can only end by being played, and every level keeps readable, drawn
// pictures (its thumbnail and its hint).
#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/shell/level_control.h"
#include "game/shell/level_scene_name.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/pictures.h"

namespace oj::playtest {

namespace {

// A level scene without a controller, or one with nothing in `itemGames` (it never sees its last
// item report done, so the level could only be "won" by skipping it). Names the scene's file.
std::string NotPlayable(Engine& engine, const std::string& scene) {
  const std::string file = Scenes::FileOf(scene).lexically_proximate(Resources::root()).string();
  bool controlled = LevelNumberOf(scene) <= 0;
  for (Transform* root : engine.activeScene().roots())
    for (LevelControl* lc : root->gameObject().GetComponentsInChildren<LevelControl>(true)) {
      controlled = true;
      if (lc->itemGames.empty())
        return file + ": the level counts nothing (LevelControl's itemGames names no counted item or controller)";
    }
  if (!controlled) return file + ": a level scene needs a LevelControl (the level prefab brings one)";
  return {};
}

}  // namespace

std::string ValidateScene(const std::string& name, std::uint64_t seed) {
  ConsoleCapture capture;
  std::string problem;
  try {
    Engine engine(EngineOptions{seed ? seed : 1});
    engine.system<Scenes>().LoadNow(name);
    problem = NotPlayable(engine, name);
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (problem.empty() && !capture.Errors().empty()) problem = capture.Errors().front();
  return problem;
}

int Validate(const Options& o) {
  int failures = 0;
  for (const std::string& name : ScenesFor(o)) {
    std::string problem = ValidateScene(name, o.seed);
    const bool level = name.rfind("Level", 0) == 0, special = name.rfind("SPCLV", 0) == 0;
    if (problem.empty() && (level || special))
      problem = LevelPicturesProblem(Scenes::FileOf(name).parent_path(), special);
    failures += ReportScene(name, problem);
  }
  return failures;
}

}  // namespace oj::playtest
