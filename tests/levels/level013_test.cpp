#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

// The toolbox scene in play, driven through the engine's own pointer path.
class Level013 : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::SetRoot(OJ_SOURCE_DIR);
    Prefs::ResetInMemory();
    GameConfig::Data = DataConfig{};
    game = Make("game")->AddComponent<GameControl>();
    engine().system<Input>();
    engine().system<Scenes>().LoadNow("Level13");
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
  // Carries what lies at `from` to the place `to` and lets go there, then lets it settle.
  void Drag(const std::string& from, const std::string& to) {
    const Vec2 a = At(from), b = At(to);
    Pointer(platform::EventKind::PointerDown, a);
    for (int i = 1; i <= 30; ++i) Pointer(platform::EventKind::PointerMove, a + (b - a) * (i / 30.0f));
    Steps(10);
    Pointer(platform::EventKind::PointerUp, b);
    Steps(20);
  }

  GameControl* game = nullptr;
  int wrongMoves = 0;
};

// Each lock waits for the one before it: nothing opens before the key is in, and the hammer
// dropped in its place before the lid is open goes back home as a wrong move.
TEST_F(Level013, TheLocksOpenOnlyInOrder) {
  Tap("box/padlock");
  Tap("box/latch-l");
  Tap("box/lid");
  EXPECT_TRUE(Shown("box/padlock"));
  EXPECT_TRUE(Shown("box/latch-l"));
  EXPECT_TRUE(Shown("box/lid"));
  EXPECT_EQ(wrongMoves, 0);

  const Vec2 hammerHome = At("tools/hammer");
  Drag("tools/hammer", "box/hollow-hammer");
  EXPECT_TRUE(Live("tools/hammer"));
  EXPECT_NEAR(At("tools/hammer").x, hammerHome.x, 0.05f);
  EXPECT_EQ(wrongMoves, 1);

  Drag("tools/key", "box/padlock");
  Tap("box/padlock");
  EXPECT_FALSE(Shown("box/padlock"));
  EXPECT_FALSE(Shown("tools/key"));
  Tap("box/latch-l");
  Tap("box/lid");
  EXPECT_TRUE(Shown("box/lid")) << "one latch is still shut";
  Tap("box/latch-r");
  Tap("box/lid");
  EXPECT_FALSE(Shown("box/lid"));
  EXPECT_TRUE(Shown("box/lid-open"));
}

// Inside, the tray waits for both big tools and the small tools for the tray; the lid only
// shuts once they are all in.
TEST_F(Level013, TheToolsGoInOrderAndTheLidShutsLast) {
  Drag("tools/key", "box/padlock");
  Tap("box/padlock");
  Tap("box/latch-l");
  Tap("box/latch-r");
  Tap("box/lid");

  Drag("tools/screwdriver", "tools/tray/hollow-screwdriver");
  EXPECT_TRUE(Live("tools/screwdriver"));
  EXPECT_EQ(wrongMoves, 1);

  Drag("tools/wrench", "box/hollow-wrench");
  EXPECT_FALSE(Live("tools/wrench"));
  Drag("tools/tray", "box/hollow-tray");
  EXPECT_TRUE(Live("tools/tray")) << "the hammer is not in yet";
  EXPECT_EQ(wrongMoves, 2);

  Drag("tools/hammer", "box/hollow-hammer");
  Drag("tools/tray", "box/hollow-tray");
  EXPECT_FALSE(Live("tools/tray"));

  Drag("tools/screwdriver", "tools/tray/hollow-screwdriver");
  Drag("tools/pliers", "tools/tray/hollow-pliers");
  Tap("box/lid-open");
  EXPECT_TRUE(Shown("box/lid-open")) << "the tape measure is still out";
  Drag("tools/tape", "tools/tray/hollow-tape");
  Tap("box/lid-open");
  EXPECT_FALSE(Shown("box/lid-open"));
  EXPECT_TRUE(Shown("box/box-shut"));
  EXPECT_EQ(wrongMoves, 2);
}

}  // namespace
}  // namespace oj
