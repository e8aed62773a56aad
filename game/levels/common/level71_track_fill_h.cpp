/*
 * Hides `vfx` at the start and records its transform as `effect`.
 */
#include "game/levels/common/level71_track_fill_h.h"

namespace oj {

void Level71_TrackFill_H::Start() {
  if (!vfx) return;
  effect = &vfx->transform();
  vfx->SetActive(false);
}

}  // namespace oj
