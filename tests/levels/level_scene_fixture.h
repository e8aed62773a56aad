#pragma once
// A level scene as the game loads it, played through the engine's own pointer path with the
// level's camera: for checking what a walkthrough cannot show (wrong moves, thresholds, order).
#include <gtest/gtest.h>

#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {

class LevelSceneTest : public EngineTest {
 protected:
  static constexpr int kSettleFrames = 30;  // lets the scene start and its tweens end

  void LoadLevel(const std::string& scene) {
    Resources::SetRoot(OJ_SOURCE_DIR);
    Make("game")->AddComponent<GameControl>()->isGamePlay = true;
    engine().system<Scenes>().LoadNow(scene);
    Steps(kSettleFrames);
    level = LevelControl::Instance.get();
    ASSERT_NE(level, nullptr);
    level->ReactionAngry.Connect(level, [this] { ++wrongMoves; });
  }

  // An object of the scene by its path from the level's root.
  GameObject* Object(const std::string& path) {
    GameObject* o = level->gameObject().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  Vec2 At(const std::string& path) {
    GameObject* o = Object(path);
    return o ? Vec2(o->transform().position()) : Vec2(0, 0);
  }
  bool Shown(const std::string& path) {
    GameObject* o = Object(path);
    return o && o->activeInHierarchy();
  }

  void Pointer(platform::EventKind kind, Vec2 world, int frames = 1) {
    engine().system<Input>().InjectPointer(kind, level->cam->WorldToScreenPoint(Vec3(world, 0)));
    Steps(frames);
  }
  void Tap(const std::string& path) {
    Pointer(platform::EventKind::PointerDown, At(path), 2);
    Pointer(platform::EventKind::PointerUp, At(path), 2);
  }
  // Presses what lies at `path`, carries it to `to` (world) and lets go.
  void Drop(const std::string& path, Vec2 to) {
    Pointer(platform::EventKind::PointerDown, At(path), 3);
    Pointer(platform::EventKind::PointerMove, to, 40);
    Pointer(platform::EventKind::PointerUp, to, kSettleFrames);
  }

  LevelControl* level = nullptr;
  int wrongMoves = 0;
};

}  // namespace oj::test
