#pragma once
// A level scene as the game loads it, played through the engine's own pointer path with the
// level's camera: for checking what a walkthrough cannot show (wrong moves, thresholds, order).
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/physics/collider_2d.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/shell/game_control.h"
#include "tests/kit/play_fixture.h"

namespace oj::test {

class LevelSceneTest : public PlayTest {
 protected:
  static constexpr int kSettleFrames = 30;  // lets the scene start and its tweens end

  void SetUp() override {
    PlayTest::SetUp();
    Resources::SetRoot(OJ_SOURCE_DIR);
  }

  // Loads the scene in play and runs it for `frames` frames (the default lets it settle).
  void LoadLevel(const std::string& scene, int frames = kSettleFrames) {
    game = Make("game")->AddComponent<GameControl>();
    game->isGamePlay = true;
    input();
    engine().system<Scenes>().LoadNow(scene);
    Steps(frames);
    level = LevelControl::Instance.get();
    ASSERT_NE(level, nullptr);
    camera = level->cam.get();
    ASSERT_NE(camera, nullptr);
    CountWrongMoves();
  }

  // An object of the scene by its path from the level's root; a missing one fails the test.
  GameObject* Object(const std::string& path) {
    GameObject* o = level->gameObject().Find(path);
    if (!o) throw std::runtime_error("no " + path);
    return o;
  }
  template <class T>
  T* Get(const std::string& path) {
    return Object(path)->GetComponent<T>();
  }
  TouchSpriteRenderer* Touch(const std::string& path) { return Get<TouchSpriteRenderer>(path); }

  Vec2 At(const std::string& path) { return Vec2(Object(path)->transform().position()); }
  // Where a finger presses it: the middle of its collider.
  Vec2 Centre(const std::string& path) { return Vec2(Get<Collider2D>(path)->bounds().center); }
  // Drawn: it and every parent are active.
  bool Shown(const std::string& path) { return Object(path)->activeInHierarchy(); }
  // Its own flag, whatever its parents are.
  bool Active(const std::string& path) { return Object(path)->activeSelf(); }
  // Its touch source still takes presses.
  bool Live(const std::string& path) { return Touch(path)->enabled(); }
  // The counted item has reported and is off the level's list.
  bool Counted(const std::string& path) {
    const CountedItem* item = Get<CountedItem>(path);
    return std::none_of(level->itemGames.begin(), level->itemGames.end(),
                        [item](const Ref<CountedItem>& r) { return r.get() == item; });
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
  // Presses at `from`, glides to `to` over `frames` frames, rests there and lets go.
  void Carry(Vec2 from, Vec2 to, int frames = 30) {
    Press(from);
    Glide(from, to, frames);
    Steps(10);
    Release(to);
  }
  // Lets go of the thing at `path` with its middle at `world` as its touch source would see
  // it, without the pointer, and lets the moves finish.
  void DropAt(const std::string& path, Vec2 world) {
    GameObject* thing = Object(path);
    auto* touch = thing->GetComponent<TouchSpriteRenderer>();
    touch->eventOnMouseDown.Raise();
    thing->transform().SetPosition({world.x, world.y, thing->transform().position().z});
    touch->eventOnMouseUp.Raise();
    Steps(20);
  }

  // Presses the tool and sweeps it row by row from `top` down to `bottom`, the finger running
  // from `left` to `right` every row; lets go where the sweep ended.
  void Sweep(const std::string& tool, float left, float right, float top, float bottom, float rowGap = 0.4f) {
    Vec2 at = Centre(tool);
    Press(at);
    Steps(3);
    for (float y = top; y >= bottom; y -= rowGap) {
      Glide(at, {left, y}, 20);
      Glide({left, y}, {right, y}, 30);
      at = {right, y};
    }
    Release(at);
    Steps(30);
  }

  GameControl* game = nullptr;
};

}  // namespace oj::test
