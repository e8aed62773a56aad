#pragma once
// A loose calculator button. It takes the pointer on its own collider, with no input guard,
// floats a unit above the finger while held, and on release clicks into its own slot when it is
// close enough; elsewhere it stays where it was dropped.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/item/item_game.h"
#include "game/levels/level044/level44_intro_outro_h.h"

namespace oj {

class Level44_DragDropButton_H : public ItemGame, public PointerHandler {
 public:
  DESCRIBE(Level44_DragDropButton_H, ItemGame, Required(level44_IntroOutro_H, boxCollider, dropTarget, render),
           Optional(clipPut, clipPick, LayerDrop, LayerDrag, distanceX, distanceY, resetLayerDrop, isNewCheck))

  static constexpr float kLift = 1.0f;          // units the held button floats above the finger
  static constexpr float kScaleSeconds = 0.1f;  // grow when picked, shrink when dropped
  static constexpr float kTurnSeconds = 0.2f;   // straightens while picked
  static constexpr float kPlaceSeconds = 0.2f;  // into the slot
  static constexpr float kFollow = 0.9f;        // share of the way to the aim per drag event

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  std::shared_ptr<AudioClip> clipPut;   // empty: the generic put sound
  std::shared_ptr<AudioClip> clipPick;  // empty: the generic pick sound
  Ref<Level44_IntroOutro_H> level44_IntroOutro_H;
  Ref<BoxCollider2D> boxCollider;  // switched off once placed
  Ref<Transform> dropTarget;       // the slot
  Ref<SpriteRenderer> render;
  int LayerDrop = 0;       // sorting order once placed
  int LayerDrag = 0;       // sorting order while held
  float distanceX = 0.5f;  // units: half-width of the slot's catch box
  float distanceY = 0.5f;  // units: half-height
  int resetLayerDrop = 0;  // sorting order at start
  // The destination is the slot's local position (true) or its world position, taken as the
  // button's local one (false): such buttons need a parent at the origin.
  bool isNewCheck = false;

 protected:
  void Start() override;

 private:
  void Place();
};

}  // namespace oj
