// `validate`: every scene loads on a bare engine without an error, and every level keeps
// readable, drawn pictures (its thumbnail and its hint).
#include <string>

#include "engine/content/scenes.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/pictures.h"

namespace oj::playtest {

int Validate(const Options& o) {
  int failures = 0;
  for (const std::string& name : ScenesFor(o)) {
    ConsoleCapture capture;
    std::string problem;
    try {
      Engine engine(EngineOptions{o.seed ? o.seed : 1});
      engine.system<Scenes>().LoadNow(name);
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
