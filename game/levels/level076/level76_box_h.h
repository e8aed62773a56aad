#pragma once
// The picnic hamper that is being packed: it waits a second with its animator held, then opens
// and lays out the places of what goes in. Each item packed is struck off its list; with the last
// one the lid comes down ("close"), and when the closing has played the scene calls ActiveVFX:
// the sparkle and its sound, a happy face, and the hamper counts two seconds of game time later.
// A report that finds the list empty already changes nothing.
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/item/tracker.h"
#include "game/levels/common/init_object_h.h"

namespace oj {

class Level76_Box_H : public Tracker {
 public:
  DESCRIBE(Level76_Box_H, Tracker, Optional(objects, vfxClean, clipClean, emojiControl),
           Calls(InitObject, ActiveVFX, CallStart))

  static constexpr float kStartDelay = 1.0f;  // game seconds with the animator held
  static constexpr float kEndDelay = 2.0f;    // game seconds from the effect to the report
  static constexpr const char* kClose = "close";

  // A packed item: struck off the list; the lid closes once the list has emptied.
  void TrackFullBox(ItemGame* item);
  // Pops out every object of `objects`, in list order.
  void InitObject();
  // The end of the closing: effect, sound, happy face, and the report later.
  void ActiveVFX();
  // Lets the animator run.
  void CallStart();

  std::vector<Ref<InitObject_H>> objects;  // what pops out of the hamper when it opens
  Ref<GameObject> vfxClean;                // hidden until the closing has played
  std::shared_ptr<AudioClip> clipClean;
  Ref<EmojiControl> emojiControl;  // the reaction face; unset: the scene's own

  Ref<Animator> animator;  // the hamper's own, taken at start

 protected:
  void Start() override;
};

}  // namespace oj
