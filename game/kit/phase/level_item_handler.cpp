/*
 * Keeps the handler subscribed to the shared touch signal from Start to OnDestroy, so disabling it
 * does not unsubscribe; the base reaction does nothing.
 */
#include "game/kit/phase/level_item_handler.h"

#include "game/kit/phase/phase_handler.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

void Level_ItemHandler::Start() {
  connection_ = PhaseHandler::CheckTouchDisable.Connect(
      this, [this](TouchSpriteRenderer* consumed) { OnCheckTouchDisable(consumed); });
}

void Level_ItemHandler::OnDestroy() { PhaseHandler::CheckTouchDisable.Disconnect(connection_); }

void Level_ItemHandler::OnCheckTouchDisable(TouchSpriteRenderer* /*touch*/) {}

}  // namespace oj
