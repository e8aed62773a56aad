#pragma once
// Kit scenes written as content, loaded into a fresh engine: the tests place objects and play
// the touch sources' events as the pointer would.
#include <string>

#include "engine/content/scene_loader.h"
#include "engine/core/data.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {

class KitTest : public EngineTest {
 protected:
  // Loads the scene and runs one frame, so that every start step has run.
  GameObject& Load(const std::string& yaml) {
    GameObject& root = LoadObject(engine().activeScene(), ParseYaml(yaml, "test.yaml"), ".");
    Steps(1);
    return root;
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
  static void Release(GameObject& root, const std::string& path) {
    Get<TouchSpriteRenderer>(root, path)->eventOnMouseUp.Raise();
  }
};

}  // namespace oj::test
