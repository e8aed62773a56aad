#pragma once
// The knife of the cutting phase. It is free until a fruit is laid on the board, loaded while
// the fruit waits, and a tap then plays the cut; the cut's animation slices the fruit and frees
// the knife again.
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level35_Phase3_Dao;

class Level35_Knife : public Behaviour {
 public:
  DESCRIBE(Level35_Knife, Behaviour, Required(touch), Optional(anim, dao, CanCut, CanPlaced),
           Calls(SetCut, ResetKnife, OnSlice))

  static constexpr const char* kSliceTrigger = "OnSlice";
  static constexpr int kSliceFx = 4;  // the sound manager's knife

  // The fruit that lies on the board.
  void SetCut(Ref<Level35_Phase3_Dao> fruit);
  // Frees the board for the next fruit.
  void ResetKnife();
  // From the cut's animation: the fruit falls into its pieces.
  void OnSlice();

  bool CanCut = false;    // a fruit waits on the board
  bool CanPlaced = true;  // the board is free
  Ref<TouchSpriteRenderer> touch;
  Ref<Animator> anim;
  Ref<Level35_Phase3_Dao> dao;  // the fruit on the board

 protected:
  void Start() override;

 private:
  void OnTouch();
};

}  // namespace oj
