// The dog wash: the shampoo and the towel wait for the collar and the tap, a towel that has not
// wiped a surface leaves it, the towel cannot take the lather while it is being laid on, and the
// level ends on the towel's finish with the closing scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_layer.h"
#include "game/levels/level056/level56_all_phase.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level056 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level56");
    Seconds(1.2f);  // the shampoo readies the lather a second after the start
  }

  float Erased(const std::string& path) { return Get<ScratchLayer>(path)->ErasedFraction(); }

  // Presses the tool and sweeps it over the puppy row by row from `top` down to `bottom`; lets
  // go where the sweep ended.
  void Scrub(const std::string& tool, float top = 3.9f, float bottom = -1.2f) {
    Vec2 at = Centre(tool);
    Press(at);
    Steps(3);
    for (float y = top; y >= bottom; y -= 0.4f) {
      Glide(at, {-2.4f, y}, 15);
      Glide({-2.4f, y}, {1.8f, y}, 25);
      at = {1.8f, y};
    }
    Release(at);
    Steps(30);
  }
  void ReadyThePuppy() {
    Tap("puppy/collar");
    Tap("tub/faucet");
    Steps(10);
  }
};

TEST_F(Level056, BothToolsWaitForTheCollarAndTheTap) {
  const Vec2 shampooHome = At("tools/shampoo");
  Scrub("tools/shampoo");
  EXPECT_NEAR(Erased("puppy/lather"), 1.0f, 1e-4) << "no lather laid on";
  EXPECT_NEAR(At("tools/shampoo").x, shampooHome.x, 0.05f);
  EXPECT_EQ(wrongMoves, 1);

  Tap("puppy/collar");
  Scrub("tools/towel");
  EXPECT_EQ(Erased("puppy/muck"), 0) << "the tap is still to come";
  EXPECT_EQ(wrongMoves, 2);

  Tap("tub/faucet");
  Scrub("tools/shampoo");
  EXPECT_FALSE(Active("tools/shampoo"));
  EXPECT_EQ(wrongMoves, 2);
}

// A touch off the list changes nothing while taps remain; once the list is empty any call
// confirms the washing phase.
TEST_F(Level056, OnlyTheListedTapsOpenTheWashingPhase) {
  auto* phases = Get<Level56_AllPhase>("phases");
  phases->EndPhase1(Touch("tools/towel"));
  EXPECT_FALSE(phases->Phase2);
  EXPECT_EQ(phases->touchPhase1.size(), 2u);
  ReadyThePuppy();
  EXPECT_TRUE(phases->Phase2);
  phases->Phase2 = false;
  phases->EndPhase1(Touch("tools/towel"));
  EXPECT_TRUE(phases->Phase2);
}

// A quick tap of the towel (down and up within one frame, so no stroke is taken and neither
// surface reports) finishes nothing: a wipe's progress starts at 0. Before the shampoo the towel takes
// the mud only; the lather, still being laid on, is not its to take.
TEST_F(Level056, TheTowelFinishesOnlyWhatItWiped) {
  ReadyThePuppy();
  Pointer(platform::EventKind::PointerDown, At("tools/towel"), 0);
  Pointer(platform::EventKind::PointerUp, At("tools/towel"), 30);
  EXPECT_TRUE(Active("puppy/muck")) << "a tap is not a wipe";

  Scrub("tools/towel");
  EXPECT_FALSE(Active("puppy/muck"));
  EXPECT_TRUE(Active("puppy/lather"));
  EXPECT_TRUE(Active("tools/towel"));
  EXPECT_EQ(Get<ScratchLayer>("puppy/lather")->mode, ScratchMode::Restore);

  // Half the puppy lathered is not enough.
  Scrub("tools/shampoo", 3.9f, 1.8f);
  EXPECT_TRUE(Active("tools/shampoo"));
  EXPECT_TRUE(Active("puppy/mud"));

  Scrub("tools/shampoo");
  EXPECT_FALSE(Active("tools/shampoo"));
  EXPECT_FALSE(Active("puppy/mud"));
  EXPECT_EQ(Get<ScratchLayer>("puppy/lather")->mode, ScratchMode::Erase);
  EXPECT_EQ(Erased("puppy/lather"), 0) << "the whole lather stands, for the towel";
  EXPECT_FALSE(level->EndedByItems());

  Scrub("tools/towel");
  EXPECT_FALSE(Active("puppy/lather"));
  EXPECT_FALSE(Active("tools/towel"));
  EXPECT_TRUE(Shown("puppy/clean"));
  EXPECT_TRUE(Shown("puppy/shake"));
  Seconds(1.1f);
  EXPECT_FALSE(Shown("puppy/shake"));
  EXPECT_EQ(Get<SpriteRenderer>("puppy/head")->sprite, Get<Level56_AllPhase>("phases")->sprRender);
  EXPECT_TRUE(level->EndedByItems());
}

}  // namespace
}  // namespace oj
