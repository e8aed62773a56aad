/*
 * Plays the hop and, from its completion callback, the sitting animation, provided a level exists
 * and its item count is 0.
 */
#include "game/levels/level048/level48_rabit.h"

#include "game/shell/level_control.h"

namespace oj {
namespace {
constexpr const char* kSit = "Idle_1";
constexpr const char* kHop = "Idle_2";
}  // namespace

void Level48_Rabit::Call() {
  const Ref<LevelControl>& level = LevelControl::Instance;
  if (!level || level->GetCountItem() != 0 || !anim) return;
  anim->Play(kHop, true, 1, [this] {
    // Tested again because the callback runs later than the check above.
    if (anim) anim->Play(kSit, true);
  });
}

}  // namespace oj
