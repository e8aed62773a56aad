/*
 * Sequences the hamper by delayed calls and animator state: CallStart releases the animator after
 * a delay, TrackFullBox sets "close" when the last item is struck off, and ActiveVFX plays the
 * finish and schedules DoneLevel.
 */
#include "game/levels/level076/level76_box_h.h"

#include <algorithm>

#include "game/kit/item/level_link.h"

namespace oj {

void Level76_Box_H::Start() {
  animator = gameObject().GetComponent<Animator>();
  if (animator) animator->SetEnabled(false);
  if (vfxClean) vfxClean->SetActive(false);
  Invoke("CallStart", kStartDelay);
}

void Level76_Box_H::CallStart() {
  if (animator) animator->SetEnabled(true);
}

void Level76_Box_H::TrackFullBox(ItemGame* item) {
  // Stops here on an empty list, so a late report cannot set "close" again.
  if (itemGames.empty()) return;
  std::erase_if(itemGames, [item](const Ref<ItemGame>& r) { return r.get() == item; });
  if (itemGames.empty() && animator) animator->SetBool(kClose, true);
}

void Level76_Box_H::InitObject() {
  for (Ref<InitObject_H>& o : objects)
    if (o) o->MoveObjectToPosition();
}

void Level76_Box_H::ActiveVFX() {
  if (vfxClean) vfxClean->SetActive(true);
  if (clipClean) level_link::PlayClip(clipClean);
  if (emojiControl) {
    emojiControl->OnLove();
  } else {
    OnLove();
  }
  Invoke("DoneLevel", kEndDelay);
}

}  // namespace oj
