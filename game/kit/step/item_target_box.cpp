/*
 * Finishing invokes EventDones before switching the listed objects, so these switches win over
 * listeners that touch the same objects.
 */
#include "game/kit/step/item_target_box.h"

#include "game/kit/item/level_link.h"

namespace oj {

void ItemTargetBox::IsDone() {
  isDone = true;
  level_link::PlayClip(soundDone);
  EventDones.Invoke();
  for (auto& o : ObjActives)
    if (o) o->SetActive(true);
  for (auto& o : ObjHides)
    if (o) o->SetActive(false);
}

}  // namespace oj
