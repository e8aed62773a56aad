#include <gtest/gtest.h>

#include "game/levels/level007/level7_phase2.h"
#include "game/levels/level007/level7_scratch.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class Level007 : public test::EngineTest {};

// A stroke ends at its threshold exactly, in either mode: the bottle paints foam on (the
// fraction falls), the scrubbers take it off (the fraction rises).
TEST_F(Level007, StrokesFinishAtTheirThresholdInEitherMode) {
  auto* tool = Make("tool")->AddComponent<Level7_Scratch>();
  struct Case {
    ScratchMode mode;
    float threshold, fraction;
    bool finished;
  };
  for (const Case& c : {Case{ScratchMode::Restore, 0.3f, 0.3f, true}, Case{ScratchMode::Restore, 0.3f, 0.31f, false},
                        Case{ScratchMode::Restore, 0.3f, 0.0f, true}, Case{ScratchMode::Erase, 0.85f, 0.85f, true},
                        Case{ScratchMode::Erase, 0.85f, 0.84f, false}, Case{ScratchMode::Erase, 0.85f, 1.0f, true}}) {
    tool->Mode = c.mode;
    tool->progressClean = c.threshold;
    EXPECT_EQ(tool->Finished(c.fraction), c.finished) << c.threshold << " at " << c.fraction;
  }
}

// Before any foam is reported the washing reads as foam-free, so a bottle tap cannot pass.
TEST_F(Level007, TheBottleCannotFinishBeforeAnyFoamIsOn) {
  auto* washer = Make("washer")->AddComponent<Level7_Phase2>();
  auto* bottle = Make("bottle")->AddComponent<Level7_Scratch>();
  bottle->Mode = ScratchMode::Restore;
  bottle->progressClean = 0.3f;
  EXPECT_FALSE(bottle->Finished(washer->progress));
}

}  // namespace
}  // namespace oj
