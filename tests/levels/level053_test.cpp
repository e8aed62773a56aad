// Polishing the clock: the duster comes out and works only after the can, the can turns its
// nozzle away from the middle, each tool finishes only at release past its threshold, and the
// can's finish hands the foam to the duster whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scratch/scratch_layer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level053 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level53");
    Seconds(1.2f);  // the can readies the foam a second after the start
  }

  static constexpr float kRowGap = 0.35f;  // between the sweep's rows, units

  ScratchLayer* Foam() { return Get<ScratchLayer>("foam"); }
  float Erased() { return Foam()->ErasedFraction(); }

  // The foam lands 1.26 above the finger, so the finger runs below the hood.
  void Spray(float top = 4.3f, float bottom = -1.0f) { Sweep("tools/can", -1.8f, 1.8f, top, bottom, kRowGap); }
  void Dust(float top = 5.4f, float bottom = 0.2f) { Sweep("tools/duster", -2.4f, 2.4f, top, bottom, kRowGap); }
};

TEST_F(Level053, ADusterBroughtOutEarlyDustsNothingAndCostsALife) {
  EXPECT_FALSE(Active("tools/duster"));  // it comes out once the can is put away
  Object("tools/duster")->SetActive(true);
  Steps(30);
  const Vec2 dusterHome = At("tools/duster");
  Dust();
  EXPECT_EQ(Erased(), 1.0f);
  EXPECT_TRUE(Live("tools/duster"));
  EXPECT_NEAR(At("tools/duster").x, dusterHome.x, 0.05f);
  EXPECT_EQ(wrongMoves, 1);
}

TEST_F(Level053, TheDusterComesOutOnceTheCanIsDoneAndEachToolStopsAtItsThreshold) {
  EXPECT_EQ(Erased(), 1.0f);  // readied: nothing of the foam shows yet
  EXPECT_NEAR(At("foam").x, -0.03f, 1e-4f);
  EXPECT_NEAR(At("foam").y, 2.85f, 1e-4f);
  EXPECT_FALSE(Active("tools/duster"));

  // Half the hood foamed is not enough: the can stays in play, the dust stays under the foam.
  Spray(4.3f, 2.6f);
  EXPECT_GT(Erased(), 0.05f);
  EXPECT_LT(Erased(), 0.9f);
  EXPECT_TRUE(Live("tools/can"));
  EXPECT_TRUE(Active("clock/dirt"));
  EXPECT_EQ(Foam()->mode, ScratchMode::Restore);

  // The rest of it: the can is put away and counted, the dust is gone and the foam turns to
  // wiping, whole again a moment later, under the duster's brush with no offset.
  const float before = Erased();
  Spray();
  EXPECT_LT(Erased(), before);
  EXPECT_FALSE(Active("tools/can"));
  EXPECT_FALSE(Active("clock/dirt"));
  EXPECT_EQ(Foam()->mode, ScratchMode::Erase);
  EXPECT_EQ(Foam()->BrushScale, Vec2(3, 3));
  EXPECT_EQ(Foam()->offset, Vec3(0));
  EXPECT_EQ(Erased(), 0.0f);
  EXPECT_EQ(level->itemGames.size(), 1u);
  EXPECT_TRUE(Active("tools/duster"));

  // Half dusted is not enough either.
  Dust(5.4f, 3.4f);
  EXPECT_GT(Erased(), 0.2f);
  EXPECT_LT(Erased(), 0.98f);
  EXPECT_TRUE(Live("tools/duster"));
  EXPECT_TRUE(Active("foam"));

  // While it dusts its feathers shake; let go, they come to rest.
  auto feathers = [&] {
    const float z = Object("tools/duster/feathers")->transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  const Vec2 grip = Centre("tools/duster");
  Press(grip);
  Steps(12);
  EXPECT_GT(std::abs(feathers()), 1.0f);
  Release(grip);
  Steps(30);
  EXPECT_NEAR(feathers(), 0.0f, 1e-3f);

  Dust();
  EXPECT_FALSE(Active("tools/duster"));
  EXPECT_FALSE(Active("foam"));
  EXPECT_TRUE(Active("payoff"));
  EXPECT_EQ(wrongMoves, 0);
  Seconds(3);
  EXPECT_TRUE(level->EndedByItems());
}

TEST_F(Level053, TheCanTurnsItsNozzleAwayFromTheMiddle) {
  auto* can = Object("tools/can");
  const Vec2 start = Centre("tools/can");
  Press(start);
  Steps(3);
  struct Case {
    Vec2 finger;
    float scaleX;
    float offsetX;
  };
  const Case cases[] = {{{-0.6f, 0}, 1, -1.01f}, {{0.6f, 0}, -1, 1.01f}, {{-0.2f, 1}, 1, -1.01f}};
  Vec2 at = start;
  for (const Case& c : cases) {
    Glide(at, c.finger, 12);
    Steps(2);
    at = c.finger;
    EXPECT_EQ(can->transform().localScale().x, c.scaleX) << c.finger.x;
    EXPECT_FLOAT_EQ(Foam()->offset.x, c.offsetX) << c.finger.x;
    EXPECT_FLOAT_EQ(Foam()->offset.y, 1.26f);
  }
  Release(at);
  Steps(20);
  EXPECT_TRUE(Live("tools/can"));  // a few dabs cover nothing like the hood
}

}  // namespace
}  // namespace oj
