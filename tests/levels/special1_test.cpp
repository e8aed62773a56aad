#include <gtest/gtest.h>

#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/special1/spc_level1_all_phase.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class Special1Test : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::SetRoot(OJ_SOURCE_DIR);
    Prefs::ResetInMemory();
    GameConfig::Data = DataConfig{};
    Make("game")->AddComponent<GameControl>()->isGamePlay = true;
    engine().system<Scenes>().LoadNow("SPCLV1");
    Steps(30);
    level_ = engine().activeScene().Find("level");
    ASSERT_NE(level_, nullptr);
  }
  void TearDown() override {
    EngineTest::TearDown();
    Prefs::ResetInMemory();
  }

  GameObject* At(const std::string& path) { return level_->Find(path); }

  // Picks the thing up, lets go of it with its middle at `world` and lets the moves finish.
  void DropAt(const std::string& path, Vec2 world) {
    GameObject* thing = At(path);
    auto* touch = thing->GetComponent<TouchSpriteRenderer>();
    touch->eventOnMouseDown.Raise();
    thing->transform().SetPosition({world.x, world.y, thing->transform().position().z});
    touch->eventOnMouseUp.Raise();
    Steps(20);
  }
  Vec2 Where(const std::string& path) { return Vec2(At(path)->transform().position()); }
  int Order(const std::string& path) { return At(path)->GetComponent<SpriteRenderer>()->sortingOrder; }

  GameObject* level_ = nullptr;
};

constexpr const char* kRoom = "packing/suitcase-room/";
constexpr const char* kCase = "packing/suitcase-room/suitcase/";

// The place's half box is inclusive: on its edge a right thing is packed, just past it the thing
// goes home. A wrong thing dropped right on the case goes home too, and lies at its resting
// order afterwards, like a miss.
TEST_F(Special1Test, OnlyARightThingInsideItsBoxIsPacked) {
  const Vec2 hatHome = Where(std::string(kRoom) + "hat");
  const Vec2 place = Where(std::string(kCase) + "place-hat");  // half box 1.0 x 0.95
  DropAt(std::string(kRoom) + "hat", place + Vec2(1.05f, 0));
  EXPECT_TRUE(At(std::string(kRoom) + "hat")->activeSelf());
  EXPECT_NEAR(Where(std::string(kRoom) + "hat").x, hatHome.x, 1e-3);
  EXPECT_EQ(Order(std::string(kRoom) + "hat"), 5);

  DropAt(std::string(kRoom) + "hat", place + Vec2(0.999f, -0.949f));
  EXPECT_FALSE(At(std::string(kRoom) + "hat")->activeSelf());
  EXPECT_TRUE(At(std::string(kCase) + "place-hat/packed")->activeSelf());

  const Vec2 scarfHome = Where(std::string(kRoom) + "scarf");
  DropAt(std::string(kRoom) + "scarf", Where("packing/suitcase-room/suitcase"));
  EXPECT_TRUE(At(std::string(kRoom) + "scarf")->activeSelf());
  EXPECT_NEAR(Where(std::string(kRoom) + "scarf").x, scarfHome.x, 1e-3);
  EXPECT_NEAR(Where(std::string(kRoom) + "scarf").y, scarfHome.y, 1e-3);
  EXPECT_EQ(Order(std::string(kRoom) + "scarf"), 5);
}

// The suitcase stays until its last right thing is in, whatever wrong things go in meanwhile;
// then it slides out to the right as the kitchen slides in, and the same again for the cool box
// and the beach. Nothing of the beach counts until night falls over it.
TEST_F(Special1Test, EachPanelLeavesOnlyWithItsLastRightThing) {
  for (const char* name : {"hat", "sunscreen", "glasses"})
    DropAt(std::string(kRoom) + name, Where(std::string(kCase) + "place-" + name));
  DropAt(std::string(kRoom) + "boot", Where("packing/suitcase-room/suitcase"));
  Steps(70);
  EXPECT_NEAR(Where("packing/suitcase-room").x, 0, 1e-3);
  EXPECT_NEAR(Where("packing/kitchen").x, -14.5f, 1e-3);

  DropAt(std::string(kRoom) + "flipflops", Where(std::string(kCase) + "place-flipflops"));
  Steps(70);
  EXPECT_NEAR(Where("packing/suitcase-room").x, 14.5f, 1e-3);
  EXPECT_NEAR(Where("packing/kitchen").x, 0, 1e-3);
  EXPECT_NEAR(Where("camp").x, -14.5f, 1e-3);

  for (const char* name : {"watermelon", "juice", "sandwich"})
    DropAt(std::string("packing/kitchen/") + name, Where(std::string("packing/kitchen/coolbox/place-") + name));
  Steps(70);
  EXPECT_NEAR(Where("packing").x, 14.5f, 1e-3);
  EXPECT_NEAR(Where("camp").x, 0, 1e-3);
  EXPECT_EQ(LevelControl::Instance->itemGames.size(), 7u);
}

// Night falls over one second once the match is struck, and only then does the controller count.
TEST_F(Special1Test, NightFallsBeforeTheControllerCounts) {
  auto* cover = At("night")->GetComponent<SpriteRenderer>();
  EXPECT_FLOAT_EQ(cover->color.a, 0);
  ASSERT_TRUE(SPCLevel1_AllPhase::Instance);
  const size_t before = LevelControl::Instance->itemGames.size();
  SPCLevel1_AllPhase::Instance->EndGame();
  Steps(30);
  EXPECT_EQ(LevelControl::Instance->itemGames.size(), before);
  Steps(35);
  EXPECT_NEAR(cover->color.a, 0.5859375f, 1e-4);
  EXPECT_EQ(LevelControl::Instance->itemGames.size(), before - 1);
}

}  // namespace
}  // namespace oj
