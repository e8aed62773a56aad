#pragma once
// A balloon of level 73: blown up on the pump, it can be taken off only once it is full, which
// puts up the next one. Held, it trails the finger; let go near a free place of its own colour it
// settles there and counts, and let go anywhere else it floats up towards the top of the picture,
// where it can be caught again.
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level073/level73_pitton.h"

namespace oj {

class Level73_Ballon : public ItemGame {
 public:
  DESCRIBE(Level73_Ballon, ItemGame, Required(pitton, trfChild), Optional(color, speed))

  static constexpr float kBelowTop = 2.28f;  // a let-go balloon stops this far under the camera's top
  static constexpr float kSettleSeconds = 0.2f;

  TypeBallonColor color = TypeBallonColor::Blue;
  Ref<Level73_Pitton> pitton;
  Ref<SpriteRenderer> trfChild;  // its string, which goes with it once it is taken
  float speed = 1;               // rising speed, units a second

  Ref<TouchSpriteRenderer> touch;  // taken from its own object
  Ref<SpriteRenderer> render;      // taken from its own object
  float dYMax = 0;                 // a let-go balloon rises up to this world y
  bool IsAction = false;           // taken off the pump
  bool IsTouch = false;            // held or placed, so it does not rise

  void OnDown();
  void OnDrag();
  void OnUp();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace oj
