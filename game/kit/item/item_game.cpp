/*
 * Forwards an item's calls to the level in play through level_link, and its praise to the scene's
 * reaction character if present.
 */
#include "game/kit/item/item_game.h"

#include "game/kit/effects/emoji_control.h"
#include "game/kit/item/level_link.h"

namespace oj {

void ItemGame::Done() {
  level_link::ReportDone(*this);
  level_link::Vibrate(level_link::kDoneVibration);
}

void ItemGame::OnReduceLive() { level_link::WrongMove(); }

void ItemGame::OnLove() {
  if (EmojiControl::Instance) EmojiControl::Instance->OnLove();
}

}  // namespace oj
