#pragma once
// A slot that shows its own picture of the thing placed on it: the picture (the slot's own
// sprite) is hidden from the start until an item is placed, and the placed item itself goes.
// A slot the scene gives as taken (`HasItem`) is never filled and never shows its picture.
#include "engine/render/sprite_renderer.h"
#include "game/kit/drop/transform_target_drop.h"

namespace oj {

class Level71_TargetDrop_H : public TransformTargetDrop {
 public:
  DESCRIBE(Level71_TargetDrop_H, TransformTargetDrop, Optional(render, HasItem), Calls(SetHasItem))

  // Taken, with the picture shown.
  void SetHasItem() override;

  Ref<SpriteRenderer> render;  // the picture: always the slot's own sprite, whatever the scene set
  // Taken. The scene's value holds from the start; the slot's own test (HasItem() of the
  // slot family, which this field hides here) reads the same.
  bool HasItem = false;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace oj
