/*
 * Two ways for a touched target to finish: the base switches its objects and plays a clip, while
 * the falling kind replaces that with a drop and a fade.
 */
#include "game/kit/step/item_for_drag_jorv.h"

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"

namespace oj {

void ItemForDrag_Jorv::Done() {
  isDone = true;
  if (ObjActive) ObjActive->SetActive(isOnActive);
  if (ObjOff) ObjOff->SetActive(!isOnActive);
  for (auto& o : ObjActives)
    if (o) o->SetActive(true);
  for (auto& o : ObjOffs)
    if (o) o->SetActive(false);
  level_link::PlayClip(sopundPut);
}

void ItemForDrag_Jorv::OffActive() {
  if (!gameObject().activeInHierarchy()) return;
  After(timeDekay, [this] { gameObject().SetActive(false); });
}

void ItemForDragToFall::Done() {
  isDone = true;
  // The drop spans delay plus fade, so with the defaults it lasts 0.85 s and ends together with
  // the fade, which starts at 0.35 s.
  Tween(transform()).MoveY(position().y - kFallDistance, timeFall + timeDelay);
  for (auto& s : sprs)
    if (s) Tween(*s).Fade(0, timeFall).Delay(timeDelay);
}

}  // namespace oj
