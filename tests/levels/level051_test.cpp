// Repotting a plant: the plant comes out of its old pot before the pot can be taken, the trowel
// waits for the plant to be in the new pot, the can for the compost, and each tool finishes only
// once its coat is laid on far enough.
#include <gtest/gtest.h>

#include <string>

#include "engine/scratch/scratch_layer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level051 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level51");
  }

  float Bare(const std::string& path) { return Get<ScratchLayer>(path)->ErasedFraction(); }

  // Presses the tool and sweeps it over the new pot's opening (or its left part, up to `right`
  // from the pot's middle), row by row; lets go where the sweep ended.
  void Fill(const std::string& tool, float right = 1.5f) {
    const Vec2 pot = At("pot");
    Vec2 at = Centre(tool);
    Press(at);
    Steps(3);
    for (float y = pot.y + 1.2f; y >= pot.y - 0.3f; y -= 0.2f) {
      Glide(at, {pot.x - 1.5f, y}, 20);
      Glide({pot.x - 1.5f, y}, {pot.x + right, y}, 20);
      at = {pot.x + right, y};
    }
    Release(at);
    Steps(30);
  }
  void Move(const std::string& what, Vec2 to) {
    Carry(Centre(what), to);
    Steps(20);
  }
};

TEST_F(Level051, EachStepWaitsForTheOneBefore) {
  const Vec2 oldPot = At("old-pot");

  // The compost before the plant is in: nothing is laid on, and it is a wrong move.
  Fill("tools/trowel");
  EXPECT_EQ(Bare("pot/soil"), 1);
  EXPECT_TRUE(Live("tools/trowel"));
  EXPECT_EQ(wrongMoves, 1);

  // A press on the old pot while the plant stands in it takes the plant, not the pot.
  Move("old-pot", At("caddy/back"));
  EXPECT_TRUE(Live("plant"));
  EXPECT_TRUE(Live("old-pot"));
  EXPECT_NEAR(At("old-pot").x, oldPot.x, 0.05f);
  EXPECT_NEAR(At("plant").x, oldPot.x, 0.05f);  // not near the caddy: it went back

  Move("plant", At("pot/spot"));
  EXPECT_FALSE(Live("plant"));

  // The water before the compost.
  Fill("tools/can");
  EXPECT_EQ(Bare("pot/wet"), 1);
  EXPECT_EQ(wrongMoves, 2);

  // Compost over the left part of the pot is not enough; over all of it, it is.
  Fill("tools/trowel", -0.6f);
  EXPECT_GT(Bare("pot/soil"), 0.3f);
  EXPECT_TRUE(Live("tools/trowel"));
  Fill("tools/trowel");
  EXPECT_FALSE(Live("tools/trowel"));
  EXPECT_EQ(Bare("pot/soil"), 0);

  Fill("tools/can");
  EXPECT_FALSE(Live("tools/can"));
  EXPECT_EQ(Bare("pot/wet"), 0);

  Move("old-pot", At("caddy/back"));
  EXPECT_FALSE(Live("old-pot"));
  EXPECT_EQ(wrongMoves, 2);
  Steps(120);
  EXPECT_TRUE(level->EndedByItems());
}

}  // namespace
}  // namespace oj
