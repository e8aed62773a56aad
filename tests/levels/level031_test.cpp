#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

// The birdhouse scene in play, driven through the engine's own pointer path.
class Level031 : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::SetRoot(OJ_SOURCE_DIR);
    Prefs::ResetInMemory();
    GameConfig::Data = DataConfig{};
    game = Make("game")->AddComponent<GameControl>();
    engine().system<Input>();
    engine().system<Scenes>().LoadNow("Level31");
    Steps(2);
    game->isGamePlay = true;
    LevelControl::Instance->ReactionAngry.Connect(LevelControl::Instance.get(), [this] { ++wrongMoves; });
  }
  void TearDown() override {
    EngineTest::TearDown();
    Prefs::ResetInMemory();
  }

  GameObject& Get(const std::string& path) {
    GameObject* o = engine().activeScene().roots().front()->gameObject().Find(path);
    if (!o) throw std::runtime_error("no " + path);
    return *o;
  }
  Vec2 At(const std::string& path) { return Vec2(Get(path).transform().position()); }
  // Where a finger presses it: the middle of its collider.
  Vec2 Centre(const std::string& path) { return Vec2(Get(path).GetComponent<Collider2D>()->bounds().center); }
  bool Shown(const std::string& path) { return Get(path).activeSelf(); }
  bool Live(const std::string& path) { return Get(path).GetComponent<TouchSpriteRenderer>()->enabled(); }

  void Pointer(platform::EventKind kind, Vec2 world) {
    engine().system<Input>().InjectPointer(kind, Camera::Main()->WorldToScreenPoint(Vec3(world, 0)));
    Steps(1);
  }
  void Tap(const std::string& path) {
    Pointer(platform::EventKind::PointerDown, Centre(path));
    Pointer(platform::EventKind::PointerUp, Centre(path));
    Steps(20);
  }
  // Takes `from` by the middle, carries it to the place `to`, lets go there and lets it settle.
  void Drag(const std::string& from, const std::string& to) {
    const Vec2 a = Centre(from), b = At(to);
    Pointer(platform::EventKind::PointerDown, a);
    for (int i = 1; i <= 30; ++i) Pointer(platform::EventKind::PointerMove, a + (b - a) * (i / 30.0f));
    Steps(10);
    Pointer(platform::EventKind::PointerUp, b);
    Steps(20);
  }

  GameControl* game = nullptr;
  int wrongMoves = 0;
};

// The roof brought to its place in the first step shows the cross face and stays where it is
// let go; the clean board for the floor comes only when both bent nails are out.
TEST_F(Level031, PiecesOutOfTurnWarnAndTheFloorWaitsForTheNails) {
  ASSERT_NE(EmojiControl::Instance, nullptr);
  Drag("pieces/roof", "site/roof");
  EXPECT_TRUE(EmojiControl::Instance->IsAngry);
  EXPECT_NEAR(At("pieces/roof").y, At("site/roof").y, 0.05f) << "it stays where it was let go";
  EXPECT_FALSE(Shown("site/wall-a"));

  Drag("pieces/board/nail-1", "tin");
  EXPECT_TRUE(Shown("pieces/board"));
  EXPECT_FALSE(Shown("pieces/plank")) << "the clean board waits for both nails";
  Drag("pieces/board/nail-2", "tin");
  EXPECT_FALSE(Shown("pieces/board"));
  EXPECT_TRUE(Shown("pieces/plank"));

  Drag("pieces/plank", "site/floor");
  EXPECT_TRUE(Shown("site/wall-a"));
  EXPECT_TRUE(Shown("site/wall-b"));
}

}  // namespace
}  // namespace oj
