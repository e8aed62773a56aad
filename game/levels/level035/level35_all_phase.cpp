/*
 * Three entry points share one routine, each passing its own task list and the two neighbouring
 * phases. The routine strikes the touch off that list and starts the slides only when nothing is
 * left in it.
 */
#include "game/levels/level035/level35_all_phase.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace oj {

void Level35_AllPhase::EndPhase1(Ref<TouchSpriteRenderer> touch) {
  End(touchPhase1, touch, *trfPhase1, *trfPhase2, true);
}

void Level35_AllPhase::EndPhase2(Ref<TouchSpriteRenderer> touch) {
  End(touchPhase2, touch, *trfPhase2, *trfPhase3, false);
}

void Level35_AllPhase::EndPhase3(Ref<TouchSpriteRenderer> touch) {
  End(touchPhase3, touch, *trfPhase3, *trfPhase4, false);
}

void Level35_AllPhase::End(std::vector<Ref<TouchSpriteRenderer>>& tasks, const Ref<TouchSpriteRenderer>& touch,
                           Transform& done, Transform& next, bool first) {
  std::erase_if(tasks, [&touch](const Ref<TouchSpriteRenderer>& t) { return t == touch; });
  // With two tasks listed, the first report stops here and the second goes on to the slides.
  if (!tasks.empty()) return;
  Tween(next).MoveX(0, kSlideSeconds);
  // Hidden only when the slide completes, so the finished phase stays visible on its way out.
  Tween(done).MoveX(kAwayX, kSlideSeconds).OnComplete([&done] { done.gameObject().SetActive(false); });
  if (first && cam) Tween(*cam).BackgroundColor(colPhase2, kSlideSeconds);
}

}  // namespace oj
