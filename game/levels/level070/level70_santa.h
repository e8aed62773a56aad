#pragma once
// Santa, steered home. Held, he runs after the finger as a 2-D body moved through the physics
// engine, so the furniture stops him and the fireplace's trigger sees him arrive; he also gets
// home when he is pushed or slides in unheld, as long as he can still be touched. At the
// fireplace he laughs, counts and gives his place to the picture of him waving from the hearth.
//
// The running and laughing sounds start only while the sound switch is on.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact_handler_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level70_Santa : public ItemGame, public ContactHandler2D {
 public:
  DESCRIBE(Level70_Santa, ItemGame, Optional(santaEnd, sourceRun, sourceLaugh))

  static constexpr const char* kGoalTag = "Hive";
  static constexpr float kFollow = 0.9f;  // share of the way to the finger each physics step

  Ref<GameObject> santaEnd;    // shown in his place at the goal
  Ref<AudioSource> sourceRun;  // running, while held
  Ref<AudioSource> sourceLaugh;

  // Taken from his own object when the scene starts.
  Ref<TouchSpriteRenderer> touch;
  Ref<Rigidbody2D> rid;
  Ref<Animator> animator;

  bool IsMouse = false;  // the pointer's main button is held, as last sampled
  bool IsTouch = false;  // he was pressed and not yet released

  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void OnPress();
  void OnRelease();
  void SetRun(bool run);
};

}  // namespace oj
