#pragma once
// The knife of the chopping level. It is free while the board is empty, loaded once a food lies
// on the board and busy from the tap until it is back. A tap on a loaded knife plays the slice
// for that food, found by the food object's name: the trigger "OnSlice" + name.
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

// Defined in level4_tomato.h, which files including this one include as well.
class Level4_Tomato;

class Level4_Knife : public Behaviour {
 public:
  DESCRIBE(Level4_Knife, Behaviour, Required(touch, anim), Calls(OnTouch, OnSlice, ResetKnife))

  static constexpr const char* kSliceTrigger = "OnSlice";

  // The knife's press: cuts the food on the board when there is one to cut.
  void OnTouch();
  // The slice animation's event: the blade is through, the food gives way to its pieces.
  void OnSlice();
  // The animation's event once the knife is back: the board is free again.
  void ResetKnife();
  void SetCut(Level4_Tomato* food);

  bool CanCut = false;    // a food lies on the board and may be cut
  bool CanPlaced = true;  // the board is free
  Ref<TouchSpriteRenderer> touch;
  Ref<Animator> anim;
  Ref<Level4_Tomato> tomato;  // the food on the board

 protected:
  void Start() override;
};

}  // namespace oj
