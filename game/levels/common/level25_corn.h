#pragma once
// An ear of corn carried to a machine: dropped near the machine's opening it slides into place,
// tilts in, hands over to its animation in the machine and, a moment later, slides away to the
// right and marks itself done. It is not a counted item; the machine that takes it reads IsDone,
// and a scene counts the work through its own items (such as the animation's).
#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level25_Corn : public Behaviour {
 public:
  DESCRIBE(Level25_Corn, Behaviour, Required(touch, trfDrop), Optional(clipPut, clipPick, anim, render, clip),
           Calls(OnDone))

  static constexpr Vec2 kReach{2.5f, 4.25f};       // half-size of the box around the opening, world units
  static constexpr Vec3 kInPlace{3.7f, 6.42f, 0};  // local: the ear in the machine
  static constexpr Vec3 kTilt{0, 0, 50};           // degrees
  static constexpr float kInSeconds = 0.5f;
  static constexpr int kBehindOrder = -10;     // under the machine while it works
  static constexpr float kWorkSeconds = 1.5f;  // real time, from the tilt to leaving
  static constexpr float kAwayX = 14.5f;       // world x, out of view to the right
  static constexpr float kAwaySeconds = 1.0f;

  // Marks the corn done and slides it out of view.
  void OnDone();

  std::shared_ptr<AudioClip> clipPut;   // release; empty: the random put sound
  std::shared_ptr<AudioClip> clipPick;  // press; empty: the random pick sound
  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfDrop;           // the machine's opening
  Ref<Animator> anim;               // the corn at work in the machine, a child, off until placed
  Ref<SpriteRenderer> render;       // the corn's sprite
  Vec2 posBegin{0, 0};              // local, at start
  std::shared_ptr<AudioClip> clip;  // when the animation starts
  bool IsDone = false;              // true from the moment the corn leaves

 protected:
  void Start() override;

 private:
  void OnUp();
  void StartWork();
};

}  // namespace oj
