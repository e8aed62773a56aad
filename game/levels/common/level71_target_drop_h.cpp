/*
 * Keeps `HasItem` and the base slot's taken state in step: Awake passes the scene's value down,
 * and SetHasItem updates both.
 */
#include "game/levels/common/level71_target_drop_h.h"

#include "engine/core/object.h"

namespace oj {

void Level71_TargetDrop_H::Awake() {
  TransformTargetDrop::Awake();
  if (HasItem) TransformTargetDrop::SetHasItem();
}

void Level71_TargetDrop_H::Start() {
  render = gameObject().GetComponent<SpriteRenderer>();
  if (render) render->SetEnabled(false);
}

void Level71_TargetDrop_H::SetHasItem() {
  TransformTargetDrop::SetHasItem();
  HasItem = true;
  if (render) render->SetEnabled(true);
}

}  // namespace oj
