/*
 * Crosses placed items off the expected list and, once it is empty, plays whichever full-container
 * effects the scene has set up.
 */
#include "game/kit/drop/drop_item_count.h"

#include <algorithm>

#include "engine/animation/skeleton_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/effects/emoji_control.h"

namespace oj {

void DropItemCount::OnActive(Ref<IDragDropItem> drag) {
  std::erase_if(drags, [&drag](const Ref<IDragDropItem>& d) { return d == drag; });
  const auto left = static_cast<int>(drags.size());
  // With seven items expected, the first placement leaves 6 and cheers, and the last leaves 0 and
  // cheers again.
  if (anim && (left == kLoveAtRemaining || left == 0) && EmojiControl::Instance) EmojiControl::Instance->OnLove();
  if (left > 0) return;
  if (anim) {
    anim->state().SetAnimation(0, "Idle_Full", true);
    Tween(transform()).MoveX(kSlideX, kSlideSeconds);
  }
  if (render) {
    render->SetSprite(sprOn);
    if (trfRenderOn) trfRenderOn->SetLocalScale({1, 1, 1});
  }
}

}  // namespace oj
