// Washing the car: the hose waits for the sponge, each tool finishes only once its surface is
// clean enough, and the hubcaps take either wheel, one each.
#include <gtest/gtest.h>

#include <string>

#include "engine/scratch/scratch_layer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level050 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level50");
    Seconds(1.2f);  // the tools ready their surfaces a second after the start
  }

  float Erased(const std::string& path) { return Get<ScratchLayer>(path)->ErasedFraction(); }

  // Sweeps the tool over the car, the finger running from `left` to `right`.
  void Scrub(const std::string& tool, float left, float right, float top = 2.4f, float bottom = -2.0f) {
    Sweep(tool, left, right, top, bottom);
  }
  void ScrubWithSponge(float top = 2.4f) { Scrub("tools/sponge", -4.4f, 4.4f, top); }
  // The jet lands 0.9 to the left of the nozzle, so the finger runs further right.
  void ScrubWithHose() { Scrub("tools/hose", -3.5f, 5.2f); }
};

TEST_F(Level050, TheHoseWaitsForTheSpongeAndEachToolForItsThreshold) {
  const Vec2 hoseHome = At("tools/hose");

  // Rinsing before the mud is off washes nothing away, is a wrong move, and the hose goes home.
  ScrubWithHose();
  EXPECT_EQ(Erased("car/suds"), 0);
  EXPECT_TRUE(Live("tools/hose"));
  EXPECT_NEAR(At("tools/hose").x, hoseHome.x, 0.05f);
  EXPECT_EQ(wrongMoves, 1);

  // Half the car scrubbed is not enough: the sponge is still in play and the mud stays.
  ScrubWithSponge(0.2f);
  EXPECT_LT(Erased("car/mud"), 0.8f);
  EXPECT_TRUE(Live("tools/sponge"));
  EXPECT_TRUE(Active("car/mud"));

  ScrubWithSponge();
  EXPECT_FALSE(Live("tools/sponge"));
  EXPECT_FALSE(Active("car/mud"));
  EXPECT_EQ(Erased("car/suds"), 0);  // the sponge never touched the suds under the mud

  ScrubWithHose();
  EXPECT_FALSE(Live("tools/hose"));
  EXPECT_FALSE(Active("car/suds"));
  EXPECT_EQ(wrongMoves, 1);
  EXPECT_FALSE(level->EndedByItems());  // the hubcaps are still off
}

TEST_F(Level050, EachHubcapTakesEitherFreeWheel) {
  const Vec2 frontHub = At("car/front-hub"), backHub = At("car/back-hub");
  const Vec2 frontHome = At("hubcaps/front");
  struct Case {
    const char* cap;
    Vec2 to;
    bool placed;
    Vec2 restsAt;
  };
  const Case cases[] = {
      {"hubcaps/back", frontHub, true, frontHub},
      {"hubcaps/front", frontHub, false, frontHome},    // that wheel is taken now
      {"hubcaps/front", {0, -2.8f}, false, frontHome},  // dropped on the paving
      {"hubcaps/front", backHub, true, backHub},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cap) + " to " + std::to_string(c.to.x) + ", " + std::to_string(c.to.y));
    Carry(Centre(c.cap), c.to);
    Steps(20);
    EXPECT_EQ(Live(c.cap), !c.placed);
    EXPECT_NEAR(At(c.cap).x, c.restsAt.x, 0.05f);
    EXPECT_NEAR(At(c.cap).y, c.restsAt.y, 0.05f);
  }
}

}  // namespace
}  // namespace oj
