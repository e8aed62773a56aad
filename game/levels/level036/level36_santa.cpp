/*
 * Ignores a call while the wave is the current animation; otherwise the wave's callback brings the
 * sitting back.
 */
#include "game/levels/level036/level36_santa.h"

namespace oj {

void Level36_Santa::Call() {
  if (!anim || anim->NameAnimation == kWave) return;
  anim->Play(kWave, true, 1, [this] {
    if (anim) anim->Play(kSit, true);
  });
}

}  // namespace oj
