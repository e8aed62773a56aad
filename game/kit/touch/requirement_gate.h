#pragma once
// What a tool waits for before it may act: touch sources that must have been consumed first.
// A source counts as consumed once its component is disabled (TouchSpriteRenderer::ActiveFalse);
// an empty list is met.
#include <vector>

#include "engine/core/reflect.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class ItemGame;

// How a level answers a tool used before its gate is met.
OJ_ENUM(WrongMoveReaction, Angry, ReduceLive, Nothing)

namespace requirement_gate {

bool Met(const std::vector<Ref<TouchSpriteRenderer>>& sources);
// The level's wrong-move reaction, given through `item`.
void WrongMove(WrongMoveReaction reaction, ItemGame& item);

}  // namespace requirement_gate
}  // namespace oj
