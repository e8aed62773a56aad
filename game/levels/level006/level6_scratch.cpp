/*
 * Readies the tool's surface and touch through OnReset, once after the start and again whenever
 * Level6 begins another rug, and reports a finished pass to Level6 after a short delay.
 */
#include "game/levels/level006/level6_scratch.h"

#include "game/levels/level006/level6_all_phase.h"
#include "game/levels/level006/level6_clean_water.h"

namespace oj {

void Level6_Scratch::Start() {
  ScratchTool::Start();
  After(kResetDelay, [this] { OnReset(); });
}

void Level6_Scratch::OnReset() {
  SetUpSurface();
  if (trfScrath) trfScrath->SetLocalPosition({0, 0, 0});
  touch->ActiveTrue();
  Rearm();
}

void Level6_Scratch::OnFinished() {
  AfterReal(kPassDelay, [this] { Level6->OnChangeScratch(); });
}

}  // namespace oj
