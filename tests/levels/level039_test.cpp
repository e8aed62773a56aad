// Off to the beach as the scene builds it: the wrong things are wrong moves wherever they land,
// a thing dropped away from its place goes home, and the beach comes only with the last thing on.
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level039 : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level39");
  }
};

TEST_F(Level039, WrongThingsAreWrongMovesAndMissesGoHome) {
  const int items = level->GetCountItem();
  const Vec2 mittens = At("wrong/mittens");
  Drop("wrong/mittens", At("girl/body"));
  EXPECT_EQ(wrongMoves, 1);
  EXPECT_LT(glm::distance(At("wrong/mittens"), mittens), 0.01f);
  Drop("wrong/bobble-hat", At("girl/head"));
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_EQ(level->GetCountItem(), items);

  const Vec2 hat = At("wear/sunhat");
  Drop("wear/sunhat", At("girl/legs"));  // far from the head
  EXPECT_LT(glm::distance(At("wear/sunhat"), hat), 0.01f);
  EXPECT_FALSE(Shown("girl/sunhat-on"));
  EXPECT_EQ(wrongMoves, 2) << "a miss with a real thing costs nothing";
}

TEST_F(Level039, TheBeachSlidesInWithTheLastThingOnAndTheWrongThingsVanish) {
  const int items = level->GetCountItem();
  Drop("wear/sunhat", At("girl/head"));
  Drop("wear/sunglasses", At("girl/head"));
  Drop("wear/swim-ring", At("girl/body"));
  EXPECT_EQ(level->GetCountItem(), items - 3);
  EXPECT_GT(At("beach").x, 10) << "still parked off screen";
  EXPECT_TRUE(Shown("wrong/mittens"));

  Drop("wear/flip-flops", At("girl/legs"));
  Steps(90);
  EXPECT_EQ(level->GetCountItem(), items - 4);
  EXPECT_NEAR(At("beach").x, 0, 0.01f);
  EXPECT_NEAR(At("girl").x, 0, 0.01f);
  EXPECT_NEAR(At("girl").y, -6.45f, 0.01f);
  EXPECT_FALSE(Shown("wrong/mittens"));
  EXPECT_FALSE(Shown("wrong/bobble-hat"));
  EXPECT_TRUE(Shown("girl/flip-flops-on"));
}

}  // namespace
}  // namespace oj::test
