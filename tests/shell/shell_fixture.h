/*
 * Runs each test against its own temporary content tree, with the shell's static state reset to
 * known values. SetUp points Resources and Prefs at that directory, and TearDown restores the old
 * root and deletes the tree. In between, a test writes scenes with AddLevel, builds the managers
 * with MakeManagers and enters a scene with StartLevel. The scene file has to exist before it is
 * loaded, and Level() finds nothing until a LevelManager exists. Time moves only when a helper or
 * the test steps the engine.
 */
#pragma once
// A fresh engine with the game's persistent managers over a throw-away content tree of small
// fixture levels, and a throw-away data folder.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/vessa_pollavi_ads_manager.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {

class ShellTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    savedRoot_ = Resources::root();
    // The process id and the test name keep tests that run side by side in separate processes out
    // of each other's files. Clearing the directory first removes leftovers of an earlier run that
    // had the same id.
    root_ = std::filesystem::temp_directory_path() / ("oj-shell-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    Resources::SetRoot(root_);
    Prefs::ResetInMemory();
    Prefs::Open((root_ / "data").string());
    // These are statics that outlive a test, so they are reset here; otherwise results would
    // depend on which tests ran earlier in the process.
    GameConfig::Data = DataConfig{};
    VessaPollaviAdsManager::TimeGapInter.clear();
    QevVessaTracking::complete_rwd = 1;
    // The prefab every level uses, as the game has it.
    Write("assets/prefabs/level.yaml", ReadRepoFile("assets/prefabs/level.yaml"));
  }
  void TearDown() override {
    // The engine goes first, while the content root and data folder are still there; the directory
    // is deleted last, once nothing points at it.
    EngineTest::TearDown();
    Prefs::ResetInMemory();
    Resources::SetRoot(savedRoot_);
    std::filesystem::remove_all(root_);
  }

  static std::string ReadRepoFile(const std::string& rel) {
    std::ifstream in(savedRepoRoot() / rel);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Taken from the compile-time OJ_SOURCE_DIR rather than savedRoot_, so repository files can be
  // read while Resources points at the temporary tree.
  static std::filesystem::path savedRepoRoot() { return std::filesystem::path(OJ_SOURCE_DIR); }

  void Write(const std::string& rel, const std::string& text) {
    auto p = root_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // A level of `items` counted items and a countdown of `seconds`.
  void AddLevel(int n, int items = 2, float seconds = 60, bool special = false) {
    char dir[32];
    if (special)
      std::snprintf(dir, sizeof dir, "special%d", n);
    else
      std::snprintf(dir, sizeof dir, "level%03d", n);
    std::string s = "use: level\nLevelControl: {TimePlay: " + std::to_string(seconds) + ", itemGames: [items/*]}\n";
    s += "children:\n  - name: items\n    children:\n";
    for (int i = 0; i < items; ++i) s += "      - {name: item" + std::to_string(i) + ", CountedItem: {}}\n";
    Write(std::string("game/levels/") + dir + "/scene.yaml", s);
  }

  // The managers of the first scene (without the screens).
  void MakeManagers() {
    GameObject* game = Make("game");
    gameManager = game->AddComponent<GameManager>();
    gameControl = game->AddComponent<GameControl>();
    levelManager = game->AddComponent<LevelManager>();
    GameObject* wipe = Make("wipe", &game->transform());
    loader = wipe->AddComponent<Popup_LoadScene>();
    engine().system<Scenes>();
    engine().system<Input>();
  }

  // Runs frames until the condition holds or `frames` have passed; true when it held.
  template <class F>
  bool StepUntil(F&& condition, int frames = 1200) {
    // The condition is tested before each step, so one that already holds costs no frame; the last
    // check covers the final step.
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      engine().Step();
    }
    return condition();
  }
  // Counts 60 frames to the second; the added half rounds to the nearest frame, so 0.33 s (19.8)
  // becomes 20 frames.
  void Seconds(float s) { Steps(static_cast<int>(s * 60.0f + 0.5f)); }
  void Press() {
    auto& in = *engine().findSystem<Input>();
    // Down and up go into separate frames, so each is handled by its own step. The Input system is
    // dereferenced unchecked: call MakeManagers, which requests it, first.
    in.InjectPointer(platform::EventKind::PointerDown, {10, 10});
    engine().Step();
    in.InjectPointer(platform::EventKind::PointerUp, {10, 10});
    engine().Step();
  }

  // Null without a manager or a level. Item() does not check for that, so it needs a loaded level
  // and an index below its item count.
  LevelControl* Level() { return LevelManager::Instance ? LevelManager::Instance->currentLevel.get() : nullptr; }
  CountedItem* Item(int i) {
    return Level()->gameObject().Find("items/item" + std::to_string(i))->GetComponent<CountedItem>();
  }
  // Loads a fixture level now and lets it start.
  LevelControl* StartLevel(const std::string& scene) {
    engine().system<Scenes>().LoadNow(scene);
    engine().Step();
    return Level();
  }

  GameManager* gameManager = nullptr;
  GameControl* gameControl = nullptr;
  LevelManager* levelManager = nullptr;
  Popup_LoadScene* loader = nullptr;

 private:
  std::filesystem::path root_;
  std::filesystem::path savedRoot_;
};

}  // namespace oj::test
