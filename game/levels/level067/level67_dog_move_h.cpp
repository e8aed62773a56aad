// The dog of the tidying level, lying in the way. One tap and it gets up and trots off to
// `destinationPos` (out of the room), where it is gone; that tap is one of the jobs the mop
// waits for.
#include <memory>

#include "engine/animation/skeleton_component.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level67_DogMove_H : public ItemGame {
 public:
  DESCRIBE(Level67_DogMove_H, ItemGame, Required(_skeleton, touch, destinationPos),
           Optional(clipPick, moveSpeed, Event))

  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kAction = "Action";  // walking

  std::shared_ptr<AudioClip> clipPick;  // its bark; none: the random pick sound
  Ref<SkeletonAnimation> _skeleton;     // the dog, with "Idle" and "Action"
  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> destinationPos;  // where it walks to
  float moveSpeed = 1;            // seconds the walk takes
  oj::Event<> Event;              // raised when it sets off

 protected:
  void Start() override {
    touch->eventOnMouseDown.Connect(this, [this] { OnDown(); });
    _skeleton->state().SetAnimation(0, kIdle, true);
  }

 private:
  void OnDown() {
    level_link::PlayPick(clipPick);
    _skeleton->state().SetAnimation(0, kAction, true);
    // A steady trot rather than a slowing glide.
    Tween(transform()).LocalMove(destinationPos->position(), moveSpeed).Ease(Ease::Linear).OnComplete([this] {
      gameObject().SetActive(false);
    });
    Event.Invoke();
    Done();
    touch->ActiveFalse();
  }
};

}  // namespace oj
