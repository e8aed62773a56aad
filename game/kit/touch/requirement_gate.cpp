/*
 * Tests whether a tool's requirements are consumed, stopping at the first one still enabled, and
 * carries out the chosen answer to a wrong move.
 */
#include "game/kit/touch/requirement_gate.h"

#include "game/kit/effects/emoji_control.h"
#include "game/kit/item/item_game.h"

namespace oj::requirement_gate {

bool Met(const std::vector<Ref<TouchSpriteRenderer>>& sources) {
  // Empty references are skipped, so they cannot hold the gate shut.
  for (const Ref<TouchSpriteRenderer>& s : sources)
    if (s && s->enabled()) return false;
  return true;
}

void WrongMove(WrongMoveReaction reaction, ItemGame& item) {
  switch (reaction) {
    case WrongMoveReaction::Angry:
      if (EmojiControl::Instance) EmojiControl::Instance->OnAngry();
      break;
    case WrongMoveReaction::ReduceLive:
      item.OnReduceLive();
      break;
    case WrongMoveReaction::Nothing:
      break;
  }
}

}  // namespace oj::requirement_gate
