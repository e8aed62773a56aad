// The barbecue: the grate is set on only once it is scrubbed (earlier it goes back as a wrong
// move), and the lighter does nothing until the ash is out, the coals are in and the grate is on.
#include <gtest/gtest.h>

#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level061 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level61");
  }
};

TEST_F(Level061, TheGrateWaitsForItsScrubAndTheLighterForEverything) {
  const Vec2 table = At("grate");

  Tap("tools/lighter");
  EXPECT_TRUE(Live("tools/lighter"));
  EXPECT_FALSE(Shown("bbq/fire"));
  EXPECT_EQ(wrongMoves, 0) << "an early tap on the lighter is simply ignored";

  Carry(Centre("grate"), At("bbq/grate-spot"));
  Steps(20);
  EXPECT_TRUE(Live("grate"));
  EXPECT_NEAR(At("grate").x, table.x, 0.05f);
  EXPECT_NEAR(At("grate").y, table.y, 0.05f);
  EXPECT_EQ(wrongMoves, 1);

  // With everything but the grate done, the lighter still waits.
  for (const char* coal : {"coals/c1", "coals/c2", "coals/c3"}) {
    Carry(Centre(coal), At("bbq/s2"));
    Steps(20);
    EXPECT_FALSE(Live(coal));
  }
  Tap("tools/lighter");
  EXPECT_TRUE(Live("tools/lighter"));
  EXPECT_FALSE(Shown("bbq/fire"));
}

}  // namespace
}  // namespace oj
