/*
 * Hides the grime and the bottle once the surface is ready, and at the finish counts the item
 * before swapping the shower for the sparkle.
 */
#include "game/levels/level043/level43_shower.h"

#include "game/kit/drag/carry.h"

namespace oj {

void Level43_Shower::OnSurfaceReady() {
  trfDirty->gameObject().SetActive(false);
  trfVim->gameObject().SetActive(false);
}

void Level43_Shower::OnPressed() { carry::Grow(*this, transform()); }

void Level43_Shower::OnReleased() { carry::Settle(*this, transform()); }

void Level43_Shower::OnFinished() {
  Done();
  trfSparkle->gameObject().SetActive(true);
  gameObject().SetActive(false);
}

}  // namespace oj
