#pragma once
// A level in play for the kit's components: a camera, the play state and a level controller
// made in code, with the pointer driven through the engine's own input path. A test lists the
// items it counts and asks whether each has reported itself done.
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/content/scene_loader.h"
#include "engine/physics/box_collider_2d.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/shell/game_control.h"
#include "tests/kit/play_fixture.h"

namespace oj::test {

class KitTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    camera = Make("camera")->AddComponent<Camera>();  // 540 x 960 pixels: 50 a unit
    camera->transform().SetPosition({0, 0, -10});
    gameControl = Make("game")->AddComponent<GameControl>();
    level = Make("level")->AddComponent<LevelControl>();
    level->cam = camera;
    level->IsReduceLive = true;
    level->itemGames.push_back(Make("never-done")->AddComponent<CountedItem>());  // keeps the level from being won
    CountWrongMoves();
    engine().system<Input>();
    Steps(1);
    gameControl->isGamePlay = true;
  }

  // Builds objects from scene text (paths from the root object) and lets them start.
  // With `start` clear the objects wait for the test's first step (to finish setting them up).
  GameObject& Load(const std::string& yaml, bool start = true) {
    GameObject& root = LoadObject(engine().activeScene(), ParseYaml(yaml, "test.yaml"),
                                  std::filesystem::path(OJ_SOURCE_DIR) / "tests/fixtures/content");
    if (start) Steps(1);
    return root;
  }
  GameObject* Find(GameObject& root, const std::string& path) { return root.Find(path); }
  Vec3 At(GameObject& root, const std::string& path) { return root.Find(path)->transform().position(); }
  bool Shown(GameObject& root, const std::string& path) { return root.Find(path)->activeSelf(); }

  void Count(CountedItem* item) { level->itemGames.push_back(item); }
  // True once a counted item has reported itself done.
  bool Reported(const CountedItem* item) const {
    return std::none_of(level->itemGames.begin(), level->itemGames.end(),
                        [item](const Ref<CountedItem>& r) { return r.get() == item; });
  }

  // Presses at `from`, holds the pointer at `to` long enough for a follower to arrive, lets go.
  void Drag(Vec2 from, Vec2 to, int frames = 40) {
    Press(from);
    MoveTo(to, frames);
    Release(to);
  }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }

  // An object with a box collider and a touch source.
  TouchSpriteRenderer* Touch(const std::string& name, Vec2 at, Vec2 size = {1, 1}, Transform* parent = nullptr) {
    GameObject* o = Make(name, parent);
    o->transform().SetPosition(Vec3(at, 0));
    o->AddComponent<BoxCollider2D>()->size = size;
    return o->AddComponent<TouchSpriteRenderer>();
  }
  Transform* Spot(const std::string& name, Vec2 at, Transform* parent = nullptr) {
    GameObject* o = Make(name, parent);
    o->transform().SetPosition(Vec3(at, 0));
    return &o->transform();
  }

  template <class T>
  static T* Get(GameObject& root, const std::string& path) {
    GameObject* o = root.Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static void Place(GameObject& root, const std::string& path, Vec2 at) {
    root.Find(path)->transform().SetPosition({at.x, at.y, 0});
  }
  // A release on the touch source at `path`, as the pointer's would reach it.
  using PlayTest::Release;
  static void Release(GameObject& root, const std::string& path) {
    Get<TouchSpriteRenderer>(root, path)->eventOnMouseUp.Raise();
  }

  GameControl* gameControl = nullptr;
};

}  // namespace oj::test
