#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/levels/special1/spc_level1_all_phase.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Special1Test : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("SPCLV1");
  }

  int Order(const std::string& path) { return Get<SpriteRenderer>(path)->sortingOrder; }
};

constexpr const char* kRoom = "packing/suitcase-room/";
constexpr const char* kCase = "packing/suitcase-room/suitcase/";

// The place's half box is inclusive: on its edge a right thing is packed, just past it the thing
// goes home. A wrong thing dropped right on the case goes home too, and lies at its resting
// order afterwards, like a miss.
TEST_F(Special1Test, OnlyARightThingInsideItsBoxIsPacked) {
  const Vec2 hatHome = At(std::string(kRoom) + "hat");
  const Vec2 place = At(std::string(kCase) + "place-hat");  // half box 1.0 x 0.95
  DropAt(std::string(kRoom) + "hat", place + Vec2(1.05f, 0));
  EXPECT_TRUE(Active(std::string(kRoom) + "hat"));
  EXPECT_NEAR(At(std::string(kRoom) + "hat").x, hatHome.x, 1e-3);
  EXPECT_EQ(Order(std::string(kRoom) + "hat"), 5);

  DropAt(std::string(kRoom) + "hat", place + Vec2(0.999f, -0.949f));
  EXPECT_FALSE(Active(std::string(kRoom) + "hat"));
  EXPECT_TRUE(Active(std::string(kCase) + "place-hat/packed"));

  const Vec2 scarfHome = At(std::string(kRoom) + "scarf");
  DropAt(std::string(kRoom) + "scarf", At("packing/suitcase-room/suitcase"));
  EXPECT_TRUE(Active(std::string(kRoom) + "scarf"));
  EXPECT_NEAR(At(std::string(kRoom) + "scarf").x, scarfHome.x, 1e-3);
  EXPECT_NEAR(At(std::string(kRoom) + "scarf").y, scarfHome.y, 1e-3);
  EXPECT_EQ(Order(std::string(kRoom) + "scarf"), 5);
}

// The suitcase stays until its last right thing is in, whatever wrong things go in meanwhile;
// then it slides out to the right as the kitchen slides in, and the same again for the cool box
// and the beach. Nothing of the beach counts until night falls over it.
TEST_F(Special1Test, EachPanelLeavesOnlyWithItsLastRightThing) {
  for (const char* name : {"hat", "sunscreen", "glasses"})
    DropAt(std::string(kRoom) + name, At(std::string(kCase) + "place-" + name));
  DropAt(std::string(kRoom) + "boot", At("packing/suitcase-room/suitcase"));
  Steps(70);
  EXPECT_NEAR(At("packing/suitcase-room").x, 0, 1e-3);
  EXPECT_NEAR(At("packing/kitchen").x, -14.5f, 1e-3);

  DropAt(std::string(kRoom) + "flipflops", At(std::string(kCase) + "place-flipflops"));
  Steps(70);
  EXPECT_NEAR(At("packing/suitcase-room").x, 14.5f, 1e-3);
  EXPECT_NEAR(At("packing/kitchen").x, 0, 1e-3);
  EXPECT_NEAR(At("camp").x, -14.5f, 1e-3);

  for (const char* name : {"watermelon", "juice", "sandwich"})
    DropAt(std::string("packing/kitchen/") + name, At(std::string("packing/kitchen/coolbox/place-") + name));
  Steps(70);
  EXPECT_NEAR(At("packing").x, 14.5f, 1e-3);
  EXPECT_NEAR(At("camp").x, 0, 1e-3);
  EXPECT_EQ(LevelControl::Instance->itemGames.size(), 7u);
}

// Night falls over one second once the match is struck, and only then does the controller count.
TEST_F(Special1Test, NightFallsBeforeTheControllerCounts) {
  auto* cover = Object("night")->GetComponent<SpriteRenderer>();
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
