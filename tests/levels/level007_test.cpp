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
  struct Case {
    ScratchMode mode;
    float threshold, fraction;
    bool finished;
  };
  for (const Case& c : {Case{ScratchMode::Restore, 0.3f, 0.3f, true}, Case{ScratchMode::Restore, 0.3f, 0.31f, false},
                        Case{ScratchMode::Restore, 0.3f, 0.0f, true}, Case{ScratchMode::Erase, 0.85f, 0.85f, true},
                        Case{ScratchMode::Erase, 0.85f, 0.84f, false}, Case{ScratchMode::Erase, 0.85f, 1.0f, true}}) {
    EXPECT_EQ(ScratchTool::Reached(c.mode, c.fraction, c.threshold), c.finished) << c.threshold << " at " << c.fraction;
  }
}

// Before any foam is reported the washing reads as foam-free, so a bottle tap cannot pass.
TEST_F(Level007, TheBottleCannotFinishBeforeAnyFoamIsOn) {
  auto* washer = Make("washer")->AddComponent<Level7_Phase2>();
  EXPECT_FALSE(ScratchTool::Reached(ScratchMode::Restore, washer->progress, 0.3f));
}

}  // namespace
}  // namespace oj
