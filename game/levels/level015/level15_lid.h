#pragma once
// The blender jug's lid, carried by hand. Dropped on the jug while it is off, it closes there;
// picked up while closed, it opens and goes back to where it lay, wherever it is let go.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level15_Lid : public Behaviour {
 public:
  DESCRIBE(Level15_Lid, Behaviour, Required(touch, trfDrop), Optional(clipPut, clipPick))

  static constexpr Vec2 kReach{1.78f, 0.76f};  // half-size of the box around the jug's top that closes it

  std::shared_ptr<AudioClip> clipPut;   // empty: the random put sound
  std::shared_ptr<AudioClip> clipPick;  // empty: the random pick sound
  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfDrop;  // the lid's place on the jug; its parent sits at the lid's parent's origin
  Vec2 posBegin{0, 0};     // local x and y where the lid lay at start
  bool IsClose = false;

 protected:
  void Start() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
};

}  // namespace oj
