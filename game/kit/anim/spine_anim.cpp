/*
 * Play, SetAnim and PlayEditor share currentAnimation: each refuses a name equal to it and stores
 * the new name when it starts one. Play and PlayEditor get their skeleton from Target, which
 * prefers the UI one, while SetAnim drives only bone. When Play is given a callback it starts
 * EndAfter, and pending_ holds that routine's id so that the next callback can replace it.
 */
#include "game/kit/anim/spine_anim.h"

namespace oj {

void SpineAnim::OnEnable() {
  if (!bone && !boneUI) bone = gameObject().GetComponentInChildren<SkeletonAnimation>();
}

SkeletonComponent* SpineAnim::Target() const {
  if (boneUI) return boneUI.get();
  return bone.get();
}

float SpineAnim::Play(const std::string& Name, bool loop, float speed, std::function<void()> action) {
  NameAnimation = Name;
  if (bone && !bone->gameObject().activeInHierarchy()) return 0;
  if (Name == currentAnimation) return 0;
  SkeletonComponent* target = Target();
  if (!target) return 0;
  auto entry = target->state().SetAnimation(0, Name, loop);
  if (!entry) return 0;
  entry->timeScale = speed;
  currentAnimation = Name;
  // The flag is shared with PlayEditor, so HandleEvent is connected once however many animations
  // are played.
  if (!IsSetEvent) {
    target->state().Event.Connect(this, [this](TrackEntry& e, const SkeletonEvent& ev) { HandleEvent(e, ev); });
    IsSetEvent = true;
  }
  // A 2 s animation gives 1 s at speed 2 and 4 s at speed 0.5; speed must not be 0.
  const float seconds = entry->AnimationEnd() / speed;
  if (action) {
    if (pending_) StopRoutine(pending_);
    pending_ = Run(EndAfter(seconds, loop, std::move(action)));
  } else if (!loop) {
    // A one-shot without a callback is forgotten at once, so the same name can be played again
    // straight away.
    currentAnimation.clear();
  }
  return seconds;
}

Routine SpineAnim::EndAfter(float seconds, bool loop, std::function<void()> action) {
  co_await Seconds(seconds);
  // Cleared before the callback, so that a Play made inside it does not try to stop the routine it
  // is running in.
  pending_ = 0;
  action();
  if (!loop) currentAnimation.clear();
}

void SpineAnim::SetAnim(int track, const std::string& name, bool loop) {
  if (name == currentAnimation || !bone) return;
  currentAnimation = name;
  bone->state().SetAnimation(track, name, loop);
}

void SpineAnim::SetSkin(std::string skin) {
  if (bone) bone->initialSkinName = std::move(skin);
}

void SpineAnim::SetSkinUI(std::string skin) {
  if (!boneUI) return;
  Skeleton& s = boneUI->skeleton();
  s.SetSkin(skin);
  s.SetSlotsToSetupPose();
  // Poses the skeleton from its current animation again, since the line above has just reset the
  // slots.
  boneUI->state().Apply(s);
}

void SpineAnim::SetSpeed() {
  if (bone) bone->timeScale = time().timeScale;
}

void SpineAnim::PlayEditor(std::string Name) {
  NameAnimation = Name;
  if (bone && !bone->gameObject().activeInHierarchy()) return;
  if (Name == currentAnimation) return;
  SkeletonComponent* target = Target();
  if (!target || !target->state().SetAnimation(0, Name, true)) return;
  currentAnimation = Name;
  if (!IsSetEvent) {
    target->state().Event.Connect(this, [this](TrackEntry& e, const SkeletonEvent& ev) { HandleEvent(e, ev); });
    IsSetEvent = true;
  }
}

void SpineAnim::HandleEvent(TrackEntry&, const SkeletonEvent&) {}

}  // namespace oj
