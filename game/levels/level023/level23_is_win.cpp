/*
 * Turns the last cat's feeding into a shared celebration and a delayed finish.
 */
#include "game/levels/level023/level23_is_win.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level23_IsWin::OnWin() {
  // A null entry blocks the win, so the loop below can dereference every cat.
  if (std::any_of(cats.begin(), cats.end(), [](const Ref<Level23_Cat>& c) { return !c || !c->IsCollect(); })) return;
  level_link::PlayClip(clipWin);
  for (auto& cat : cats) cat->OnWin();
  DelayedCall(*this, kDoneDelay, [this] { Done(); });
}

}  // namespace oj
