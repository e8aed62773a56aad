#pragma once
// A container that counts the drag items meant for it and celebrates when the last one
// arrives: a happy face on the way, its skeleton's full animation and a slide off the scene, or
// a full-container sprite.
#include <memory>
#include <vector>

#include "engine/animation/skeleton_component.h"
#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DropItemCount : public Behaviour {
 public:
  DESCRIBE(DropItemCount, Behaviour, Optional(drags, anim, render, sprOn, trfRenderOn), Calls(OnActive))

  static constexpr int kLoveAtRemaining = 6;  // the face cheers when this many are left, and at none
  static constexpr float kSlideX = 14.5f;     // world x the full container slides to
  static constexpr float kSlideSeconds = 2.0f;

  // One expected item has been placed.
  void OnActive(Ref<IDragDropItem> drag);

  // The items still expected (DragDropActiveDrop items; the list names them by their base so
  // that the two classes can name each other).
  std::vector<Ref<IDragDropItem>> drags;
  Ref<SkeletonAnimation> anim;  // plays "Idle_Full" when full
  Ref<SpriteRenderer> render;   // shows sprOn when full
  std::shared_ptr<Sprite> sprOn;
  Ref<Transform> trfRenderOn;  // revealed (scaled to 1) when full
};

}  // namespace oj
