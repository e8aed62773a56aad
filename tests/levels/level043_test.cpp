#include <gtest/gtest.h>

#include "game/levels/common/level34_vim.h"
#include "game/levels/level043/level34_phase1.h"
#include "game/levels/level043/level43_scrubbing.h"
#include "game/levels/level043/level43_shower.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

using platform::EventKind;

class Level043Test : public test::LevelSceneTest {
 protected:
  static constexpr int kFoamReadyFrames = 70;  // past the brush's 1 s before the foam first reports

  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level43");
    brush = Object("tools/brush")->GetComponent<Level43_Scrubbing>();
    steps = Object("steps")->GetComponent<Level34_Phase1>();
    shower = Object("shower")->GetComponent<Level43_Shower>();
    foam = Object("tub/foam")->GetComponent<ScratchLayer>();
    ASSERT_TRUE(brush && steps && shower && foam);
  }

  // Presses the tool, sweeps it across the tub and lets go.
  void Sweep(const std::string& tool) {
    Pointer(EventKind::PointerDown, At(tool), 3);
    for (float y : {3.4f, 2.4f, 1.4f, 0.4f}) {
      Pointer(EventKind::PointerMove, {-4.0f, y}, 10);
      Pointer(EventKind::PointerMove, {4.0f, y}, 10);
    }
  }
  void Lift(Vec2 at) { Pointer(EventKind::PointerUp, at, 20); }

  Level43_Scrubbing* brush = nullptr;
  Level34_Phase1* steps = nullptr;
  Level43_Shower* shower = nullptr;
  ScratchLayer* foam = nullptr;
};

// The brush waits off the screen until the gel, the first phase's one task, is put away; then it
// slides in within a second. A used touch that is not the phase's task brings nothing in.
TEST_F(Level043Test, TheBrushSlidesInOnceTheGelIsPutAway) {
  const float waiting = At("tools/brush").x;
  EXPECT_GT(waiting, 7.2f) << "the brush shows before the gel is used";
  steps->EndPhase2(brush->touch);
  Steps(70);
  EXPECT_FLOAT_EQ(At("tools/brush").x, waiting);

  auto* gel = Object("gel")->GetComponent<Level34_Vim>();
  for (auto& blob : gel->trfVimWater) blob->SetPosition(gel->trfCenter->position());
  Pointer(EventKind::PointerDown, At("gel"), 8);
  EXPECT_TRUE(Shown("gel"));
  Steps(70);
  EXPECT_FLOAT_EQ(At("tools/brush").x, waiting) << "nothing slides before the lift";
  Lift(At("gel"));
  EXPECT_FALSE(Shown("gel"));
  EXPECT_TRUE(steps->touchDone.empty());
  Steps(61);
  EXPECT_NEAR(At("tools/brush").x, 1.9f, 1e-3f);
}

// Each tool works only in its own stroke: the brush moves while the gel is still out but paints
// no foam, and the shower runs its water before the scrub is done but washes nothing; neither
// is used up.
TEST_F(Level043Test, EachToolWorksOnlyInItsTurn) {
  steps->NextPhase();  // the brush in early, with the gel still out
  Steps(kFoamReadyFrames);
  ASSERT_NEAR(At("tools/brush").x, 1.9f, 1e-3f);
  ASSERT_FLOAT_EQ(foam->ErasedFraction(), 1.0f);  // filled for painting: no foam yet

  Sweep("tools/brush");
  EXPECT_FLOAT_EQ(foam->ErasedFraction(), 1.0f);
  Lift({4.0f, 0.4f});
  EXPECT_TRUE(Shown("tools/brush"));
  EXPECT_TRUE(brush->touch->enabled());

  Sweep("shower");
  EXPECT_TRUE(Shown("shower/spray"));
  EXPECT_FLOAT_EQ(foam->ErasedFraction(), 1.0f);
  Lift({4.0f, 0.4f});
  EXPECT_FALSE(Shown("shower/spray"));
  EXPECT_TRUE(Shown("shower"));
  EXPECT_TRUE(shower->touch->enabled());
  EXPECT_TRUE(Shown("tub/grime"));
}

// The gel leaves one blob a drag step, first in list order, and is put away only when the
// finger lifts after the last blob.
TEST_F(Level043Test, GelSoapsOneSpotAStepAndLeavesOnlyOnTheLift) {
  auto* gel = Object("gel")->GetComponent<Level34_Vim>();
  const Vec3 nozzle = gel->trfCenter->position();
  const std::vector<std::string> blobs{"tub/grime/smear1/gel", "tub/grime/smear2/gel", "tub/grime/smear3/gel",
                                       "tub/grime/smear4/gel"};
  for (const auto& b : blobs) Object(b)->transform().SetPosition(nozzle);

  // Pressed at its pivot, the bottle barely moves: every blob lies under the nozzle at once.
  Pointer(EventKind::PointerDown, At("gel"), 1);
  int shownBefore = 0;
  for (int frame = 0; frame < 8; ++frame) {
    int shown = 0;
    for (const auto& b : blobs) shown += Shown(b) ? 1 : 0;
    EXPECT_LE(shown - shownBefore, 1) << "frame " << frame;
    for (int i = 0; i < shown; ++i) EXPECT_TRUE(Shown(blobs[i])) << blobs[i] << " out of order";
    shownBefore = shown;
    Steps(1);
  }
  EXPECT_EQ(shownBefore, 4);
  EXPECT_TRUE(Shown("gel"));
  EXPECT_TRUE(gel->touch->enabled());

  Lift(At("gel"));
  EXPECT_FALSE(Shown("gel"));
  EXPECT_FALSE(gel->touch->enabled());
}

// The scrub ends at 5 % bare or less and the wash at 99 % off or more, each on a release; a
// brush released before the foam first reports cannot finish, its progress starting at 1.
TEST_F(Level043Test, StrokesFinishAtTheirThresholdsOnRelease) {
  Object("gel")->SetActive(false);
  brush->touch->eventOnMouseUp.Raise();
  EXPECT_TRUE(Shown("tools/brush"));
  Steps(kFoamReadyFrames);

  brush->OnProgress(0.06f);
  brush->touch->eventOnMouseUp.Raise();
  EXPECT_TRUE(Shown("tools/brush"));
  brush->OnProgress(0.05f);
  brush->touch->eventOnMouseUp.Raise();
  EXPECT_FALSE(Shown("tools/brush"));
  EXPECT_FALSE(brush->touch->enabled());
  // The shower takes over a foam-covered tub with the grime gone beneath.
  EXPECT_EQ(foam->mode, ScratchMode::Erase);
  EXPECT_FLOAT_EQ(foam->ErasedFraction(), 0.0f);
  EXPECT_FALSE(Shown("tub/grime"));
  EXPECT_FLOAT_EQ(shower->progress, 0.0f);

  shower->OnProgress(0.98f);
  shower->touch->eventOnMouseUp.Raise();
  EXPECT_TRUE(Shown("shower"));
  EXPECT_FALSE(Shown("tub/sparkle"));
  shower->OnProgress(0.99f);
  shower->touch->eventOnMouseUp.Raise();
  EXPECT_FALSE(Shown("shower"));
  EXPECT_FALSE(shower->touch->enabled());
  EXPECT_TRUE(Shown("tub/sparkle"));
}

}  // namespace
}  // namespace oj
