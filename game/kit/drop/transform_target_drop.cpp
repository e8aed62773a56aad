/*
 * Looks up the slot's sprite renderer on each query instead of caching it.
 */
#include "game/kit/drop/transform_target_drop.h"

#include "engine/render/sprite_renderer.h"

namespace oj {

int TransformTargetDrop::LayerDrop() const {
  auto* render = gameObject().GetComponent<SpriteRenderer>();
  return render ? render->sortingOrder : 0;
}

}  // namespace oj
