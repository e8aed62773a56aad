/*
 * Folds the enabled groups from an object up through its parents into one Effect, which starts at
 * alpha 1 with nothing locked.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/canvas.h"

namespace oj {

void CanvasGroup::SetAlpha(float a) {
  alpha = a;
  engine().MarkVisualChange();
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  Effect e;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    bool stop = false;
    for (auto* g : o.GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      e.alpha *= g->alpha;
      e.interactable = e.interactable && g->interactable;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
      // Only noted here, so that other groups on the same object still count before the climb
      // ends.
      stop = stop || g->ignoreParentGroups;
    }
    // Groups do not reach across a root canvas.
    if (stop || (o.GetComponent<Canvas>() && !t->parent())) break;
  }
  return e;
}

}  // namespace oj
