/*
 * Both slides wait timeDelay first; sliding in targets zero on all local axes, sliding out changes
 * only x.
 */
#include "game/kit/step/item_move_jorv.h"

#include "engine/tween/tween.h"

namespace oj {

void ItemMove_Jorv::OnActive() { Tween(transform()).LocalMove({0, 0, 0}, kSlideSeconds).Delay(timeDelay); }

void ItemMove_Jorv::OffActive() { Tween(transform()).LocalMoveX(kOutX, kSlideSeconds).Delay(timeDelay); }

}  // namespace oj
