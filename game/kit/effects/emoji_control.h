#pragma once
// The scene's reaction character: an animated face that turns angry after a wrong move and
// shows love after a good one. Each reaction is locked for 2 s of real time after it fires, so a
// burst of moves plays it once; the two lock independently.
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"

namespace oj {

class EmojiControl : public Behaviour {
 public:
  DESCRIBE(EmojiControl, Behaviour, Optional(anim), Calls(OnAngry, OnLove))

  static constexpr float kLockSeconds = 2.0f;  // real time

  // The scene's reaction character, or null when the scene has none.
  static inline EmojiControl* Instance = nullptr;

  void OnAngry();
  void OnLove();

  Ref<Animator> anim;  // plays the reactions on the triggers "Angry" and "Love"
  bool IsAngry = false;
  bool IsLove = false;

 protected:
  void Awake() override;
  // Wrong moves reach the face through the level controller's signal.
  void Start() override;
  void OnDestroy() override;

 private:
  // Locks a reaction, schedules its unlock and fires its trigger; nothing while it is locked.
  void React(bool& locked, TweenHandle& unlock, const char* trigger);

  TweenHandle tweAngry;
  TweenHandle tweLove;
};

}  // namespace oj
