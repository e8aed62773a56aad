/*
 * Ties a scratch surface to the shared step index and turns a tilting tool upright while it is
 * held.
 */
#include "game/levels/level030/level30_scratch_tool.h"

#include "engine/tween/tween.h"
#include "game/levels/level030/level30_all_phase.h"

namespace oj {

bool Level30_ScratchTool::MyTurn() const { return Level30_AllPhase::CurrentIndex() == Step(); }

void Level30_ScratchTool::Start() {
  // Both are set before the base Start so that it runs with them in place: Restore with 1 s for a
  // coat, Erase with -1 for the wipe.
  mode = Paints() ? ScratchMode::Restore : ScratchMode::Erase;
  setupDelay = Paints() ? kFillDelay : -1;
  ScratchTool::Start();
  rotateBegin = ZDegrees(touch->myTransform().rotation());
}

void Level30_ScratchTool::OnPressed() {
  if (Tilts()) Tween(touch->myTransform()).Rotate({0, 0, 0}, kTiltSeconds);
}

void Level30_ScratchTool::OnReleased() {
  if (Tilts()) Tween(touch->myTransform()).Rotate({0, 0, rotateBegin}, kTiltSeconds);
}

}  // namespace oj
