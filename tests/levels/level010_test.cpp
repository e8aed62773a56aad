// The muddy window: each tool waits for the one before it. A tool used too early changes
// nothing, goes home and counts as a wrong move.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scratch/scratch_layer.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class Level010 : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::SetRoot(OJ_SOURCE_DIR);
    Prefs::ResetInMemory();
    GameConfig::Data = DataConfig{};
    game = Make("game")->AddComponent<GameControl>();
    engine().system<Input>();
    engine().system<Scenes>().LoadNow("Level10");
    Steps(2);
    game->isGamePlay = true;
    LevelControl::ReactionAngry.Connect(game, [this] { ++wrongMoves; });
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
  bool Live(const std::string& path) { return Get(path).GetComponent<TouchSpriteRenderer>()->enabled(); }
  float Erased(const std::string& path) { return Get(path).GetComponent<ScratchLayer>()->ErasedFraction(); }

  void Pointer(platform::EventKind kind, Vec2 world) {
    engine().system<Input>().InjectPointer(kind, Camera::Main()->WorldToScreenPoint(Vec3(world, 0)));
    Steps(1);
  }
  void MoveTo(Vec2 from, Vec2 to) {
    for (int i = 1; i <= 20; ++i) Pointer(platform::EventKind::PointerMove, from + (to - from) * (i / 20.0f));
  }
  // Presses the tool and scrubs the whole window with it, row by row.
  void Scrub(const std::string& tool) {
    Vec2 at = At(tool);
    Pointer(platform::EventKind::PointerDown, at);
    for (float y = 5.3f; y >= 0.1f; y -= 0.4f) {
      MoveTo(at, {-2.7f, y});
      MoveTo({-2.7f, y}, {2.7f, y});
      at = {2.7f, y};
    }
    Pointer(platform::EventKind::PointerUp, at);
    Steps(20);
  }
  void Carry(Vec2 from, Vec2 to) {
    Pointer(platform::EventKind::PointerDown, from);
    MoveTo(from, to);
    Steps(10);
    Pointer(platform::EventKind::PointerUp, to);
    Steps(20);
  }
  void Tap(const std::string& path) {
    Pointer(platform::EventKind::PointerDown, At(path));
    Pointer(platform::EventKind::PointerUp, At(path));
    Steps(5);
  }

  GameControl* game = nullptr;
  int wrongMoves = 0;
};

TEST_F(Level010, EachToolWaitsForTheOneBefore) {
  const Vec2 spongeHome = At("tools/sponge");
  const Vec2 potHome = At("pots/daisies");

  // The sponge while leaves still cling to the glass.
  Scrub("tools/sponge");
  EXPECT_EQ(Erased("window/mud"), 0);
  EXPECT_TRUE(Live("tools/sponge"));
  EXPECT_NEAR(At("tools/sponge").x, spongeHome.x, 0.05f);
  EXPECT_EQ(wrongMoves, 1);

  // A pot while the window is dirty.
  Carry(potHome, At("spots/middle"));
  EXPECT_TRUE(Live("pots/daisies"));
  EXPECT_NEAR(At("pots/daisies").y, potHome.y, 0.05f);
  EXPECT_EQ(wrongMoves, 2);

  for (const char* leaf : {"leaves/maple", "leaves/oak", "leaves/red"}) Tap(leaf);
  Steps(60);

  // The squeegee before the mud is off: the suds are not there yet.
  Scrub("tools/squeegee");
  EXPECT_TRUE(Live("tools/squeegee"));
  EXPECT_EQ(wrongMoves, 3);

  Scrub("tools/sponge");
  EXPECT_FALSE(Get("window/mud").activeSelf());
  EXPECT_TRUE(Get("window/suds").activeSelf());
  Scrub("tools/squeegee");
  EXPECT_FALSE(Get("window/suds").activeSelf());
  EXPECT_TRUE(Get("window/cat").activeSelf());

  Carry(At("pots/daisies"), At("spots/middle"));
  EXPECT_FALSE(Live("pots/daisies"));
  EXPECT_EQ(wrongMoves, 3);
}

}  // namespace
}  // namespace oj
