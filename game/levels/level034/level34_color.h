#pragma once
// A paint tube of the colour-mixing table. Carried over the palette and let go, it lands at
// the palette's squeezing spot, is squeezed once (its colour goes onto the palette) and goes
// back to where it lay; it can be squeezed any number of times.
#include <memory>

#include "engine/render/sprite_renderer.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level034/level34_all_phase.h"

namespace oj {

class Level34_Color : public Behaviour {
 public:
  DESCRIBE(Level34_Color, Behaviour, Required(touch, trfCenter, trfDrop, render, spr1, spr2, Level34), Optional(Color))

  static constexpr Vec2 kReach{3.5f, 2.75f};              // half-size of the palette's box, around its middle
  static constexpr Vec3 kSqueezeAt{0.61f, -3.15f, 0.0f};  // local position of a tube being squeezed
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr float kSqueezeWait = 0.1f;  // game seconds before and after the squeeze

  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfCenter;  // the nozzle
  Ref<Transform> trfDrop;    // the palette
  Ref<SpriteRenderer> render;
  std::shared_ptr<Sprite> spr1;  // at rest
  std::shared_ptr<Sprite> spr2;  // squeezed
  Level34ColorType Color = Level34ColorType::None;
  Ref<Level34_AllPhase> Level34;
  Vec2 posBegin{0, 0};  // local position at start
  float rotate = 0;     // local z angle at start, degrees

 protected:
  void Start() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
  Routine Squeeze(bool moveFirst);
  void GoBack();
};

}  // namespace oj
