/*
 * Fills in the scratch tool's hooks for the brush: it grows when pressed, settles when released,
 * and at the end resets the shower before hiding itself.
 */
#include "game/levels/level043/level43_scrubbing.h"

#include "game/kit/drag/carry.h"

namespace oj {

void Level43_Scrubbing::Start() {
  ScratchTool::Start();
  scratchCard->offset = kBristleOffset;
}

void Level43_Scrubbing::OnPressed() { carry::Grow(*this, transform()); }

void Level43_Scrubbing::OnReleased() { carry::Settle(*this, transform()); }

void Level43_Scrubbing::OnFinished() {
  shower->OnReset();
  gameObject().SetActive(false);
}

}  // namespace oj
