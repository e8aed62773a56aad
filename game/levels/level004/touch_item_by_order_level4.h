#pragma once
// A tap item of the chopping level's dressing: each tap in its turn adds the next ingredient; a
// tap out of turn only draws the angry face and changes nothing.
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

// Declared here, defined in level4_phase3.h: a file that includes this one includes that too, as
// the description of the fields needs both classes whole.
class Level4_Phase3;

class TouchItemByOrderLevel4 : public ItemGame {
 public:
  DESCRIBE(TouchItemByOrderLevel4, ItemGame, Required(touch, level4_Phase3))

  // The press; each kind of item adds its ingredient its own way.
  virtual void OnTouch() = 0;

  Ref<TouchSpriteRenderer> touch;
  Ref<Level4_Phase3> level4_Phase3;  // the order keeper

 protected:
  void Start() override;
  // Whether this tap is in turn; moves the order on when it is, shows the angry face otherwise.
  bool TakeTurn();
  // The tap item's last ingredient is in: no more taps, and it counts.
  void Finish();
};

}  // namespace oj
