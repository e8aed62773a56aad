// The party room: the popper waits until everything is up, a flag takes only its own place, any
// weight takes any free heart, and a balloon floats above its weight wherever it goes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level049 : public LevelSceneTest {};

constexpr int kItems = 11;  // five flags, two rolls, three weights and the popper

TEST_F(Level049, PopperPulledEarlyIsAWrongMoveAndFiresOnlyWhenAllIsUp) {
  LoadLevel("Level49");
  Tap("popper");
  EXPECT_EQ(wrongMoves, 1);
  EXPECT_EQ(level->GetCountItem(), kItems);
  EXPECT_FALSE(Shown("confetti"));

  for (const char* flag : {"coral", "yellow", "mint", "blue", "pink"})
    Drop(std::string("flags/") + flag, At(std::string("flag-spots/") + flag));
  Drop("rolls/pink", At("pin-spots/left"));
  Drop("rolls/blue", At("pin-spots/right"));
  Drop("weights/yellow", At("weight-spots/table-left"));
  Drop("weights/mint", At("weight-spots/table-right"));
  EXPECT_EQ(level->GetCountItem(), 2);

  Tap("popper");  // one weight is still by the tank
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_FALSE(Shown("confetti"));

  Drop("weights/coral", At("weight-spots/presents"));
  Tap("popper");
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_EQ(level->GetCountItem(), 0);
  EXPECT_TRUE(Shown("confetti"));
  EXPECT_TRUE(Shown("popper/open"));
  EXPECT_FALSE(Shown("popper/closed"));
  EXPECT_TRUE(Shown("cake/flames"));
}

TEST_F(Level049, AFlagTakesOnlyItsOwnPlaceAndGoesBackHomeOtherwise) {
  LoadLevel("Level49");
  const Vec2 home = At("flags/coral");
  Drop("flags/coral", At("flag-spots/yellow"));
  EXPECT_EQ(level->GetCountItem(), kItems);
  EXPECT_NEAR(At("flags/coral").x, home.x, 0.01f);
  EXPECT_NEAR(At("flags/coral").y, home.y, 0.01f);

  // The string is threaded through the flag's hem: lifting the flag lifts it.
  Drop("flags/coral", At("flag-spots/coral"));
  EXPECT_EQ(level->GetCountItem(), kItems - 1);
  auto* line = Object("bunting")->GetComponent<LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->GetPosition(2).y, At("flags/coral/hem").y, 0.01f);
}

TEST_F(Level049, AnyWeightTakesAnyFreeHeartAndItsBalloonFollows) {
  LoadLevel("Level49");
  Drop("weights/coral", At("weight-spots/table-left"));
  EXPECT_EQ(level->GetCountItem(), kItems - 1);

  // The heart is taken: the next weight goes back by the tank.
  const Vec2 home = At("weights/yellow");
  Drop("weights/yellow", At("weight-spots/table-left"));
  EXPECT_EQ(level->GetCountItem(), kItems - 1);
  EXPECT_NEAR(At("weights/yellow").x, home.x, 0.01f);

  Drop("weights/yellow", At("weight-spots/presents"));
  EXPECT_EQ(level->GetCountItem(), kItems - 2);

  // Given a few seconds, the balloon stands on its taut string above the weight's ring.
  Steps(4 * 60);
  const Vec2 ring = At("weights/yellow/ring"), balloon = At("balloons/yellow");
  EXPECT_NEAR(glm::distance(ring, balloon), 3.3f, 0.1f);  // held at its length, give or take a frame of lift
  EXPECT_NEAR(balloon.x, ring.x, 0.6f);                   // the wind sways it a little
  EXPECT_GT(balloon.y, ring.y + 3.0f);
}

}  // namespace
}  // namespace oj::test
