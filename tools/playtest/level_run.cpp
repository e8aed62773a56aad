#include "tools/playtest/level_run.h"

#include <cstdio>

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/popup_load_scene.h"

namespace oj::playtest {

namespace {
constexpr float kOpenTimeout = 20;  // seconds for start-up, splash and wipe
constexpr float kWinTimeout = 15;   // seconds from the last gesture to the win
constexpr int kFramesPerSecond = 60;
}  // namespace

int ItemsLeft() {
  LevelControl* lc = LevelControl::Instance.get();
  return lc ? lc->GetCountItem() : -1;
}

bool LevelWon() {
  LevelControl* lc = LevelControl::Instance.get();
  return lc && lc->GetCountItem() == 0;
}

void WaitForLevel(Harness& h, const std::string& scene) {
  for (int i = 0; i < kOpenTimeout * kFramesPerSecond; ++i) {
    LevelControl* lc = LevelControl::Instance.get();
    LevelManager* lm = LevelManager::Instance.get();
    GameControl* gc = GameControl::Instance.get();
    Popup_LoadScene* loader = Popup_LoadScene::Instance.get();
    bool loading = loader && loader->gameObject().activeInHierarchy();
    if (lc && h.engine().activeScene().name() == scene && lc->isActiveAndEnabled() && (!lm || !lm->PendingGame) &&
        (!gc || gc->isGamePlay) && !loading)
      return;
    h.Frame();
  }
  throw StepFailed(scene + ": the level never opened");
}

std::filesystem::path WalkthroughOf(const std::string& scene) {
  return Scenes::FileOf(scene).parent_path() / "walkthrough.yaml";
}

int Win(const Options& o) {
  int failures = 0;
  for (const std::string& name : ScenesFor(o)) {
    ConsoleCapture capture;
    std::string problem;
    try {
      auto steps = LoadSteps(WalkthroughOf(name));
      if (steps.empty()) throw StepFailed(name + ": no walkthrough");
      Harness h(o, name, Harness::Start::ThroughTheGame);
      WaitForLevel(h, name);
      Player player(h, PlayerOptions{.aimError = o.seed ? 0.15f : 0.0f, .seed = static_cast<unsigned>(o.seed)});
      size_t last = steps.size() - 1;
      while (last > 0 && (steps[last].kind == StepKind::Picture || steps[last].kind == StepKind::Shot ||
                          steps[last].kind == StepKind::Wait))
        --last;
      for (size_t i = 0; i < steps.size(); ++i) {
        player.Play(steps[i]);
        if (!capture.Errors().empty()) throw StepFailed(steps[i].where + ": error logged: " + capture.Errors().front());
        if (i < last && LevelWon()) throw StepFailed(steps[i].where + ": won before the last gesture");
        if (i == last) {
          for (int f = 0; f < kWinTimeout * kFramesPerSecond && !LevelWon(); ++f) h.Frame();
          if (!LevelWon())
            throw StepFailed(steps[i].where + ": not won after the last gesture; " + std::to_string(ItemsLeft()) +
                             " counted items left");
        }
      }
    } catch (const std::exception& e) {
      problem = e.what();
    }
    if (problem.empty() && !capture.Errors().empty()) problem = "error logged: " + capture.Errors().front();
    std::printf("%s %s%s%s\n", name.c_str(), problem.empty() ? "ok" : "FAILED", problem.empty() ? "" : " ",
                problem.c_str());
    failures += problem.empty() ? 0 : 1;
  }
  return failures;
}

}  // namespace oj::playtest
