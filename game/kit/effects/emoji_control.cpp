/*
 * Plays a reaction only when its flag is clear, then sets the flag and leaves a delayed call to
 * clear it.
 */
#include "game/kit/effects/emoji_control.h"

#include "engine/animation/animator.h"
#include "game/shell/level_control.h"

namespace oj {

void EmojiControl::Awake() {
  Instance = this;
  IsAngry = false;
  IsLove = false;
}

void EmojiControl::Start() { LevelControl::ReactionAngry.Connect(this, &EmojiControl::OnAngry); }

void EmojiControl::OnDestroy() {
  // The pending unlocks write to this object's flags by reference, so they must not outlive it.
  tweAngry.Kill();
  tweLove.Kill();
  IsAngry = false;
  IsLove = false;
  // Another face's Awake may have replaced Instance, which then stays.
  if (Instance == this) Instance = nullptr;
}

void EmojiControl::OnAngry() { React(IsAngry, tweAngry, "Angry"); }
void EmojiControl::OnLove() { React(IsLove, tweLove, "Love"); }

void EmojiControl::React(bool& locked, TweenHandle& unlock, const char* trigger) {
  if (locked) return;
  locked = true;
  unlock = DelayedCall(*this, kLockSeconds, [&locked] { locked = false; });
  if (anim) anim->SetTrigger(trigger);
}

}  // namespace oj
