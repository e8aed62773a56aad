#pragma once
// Plays one named skeletal animation at a time on track 0 of a world or UI skeleton. It
// refuses the animation that already counts as playing, returns the animation's length at the
// given speed, and calls back once that time has passed; a newer call with a callback cancels
// the older one's.
#include <functional>
#include <string>

#include "engine/animation/skeleton_component.h"
#include "engine/core/behaviour.h"

namespace oj {

class SpineAnim : public Behaviour {
 public:
  DESCRIBE(SpineAnim, Behaviour, Optional(bone, boneUI), Calls(SetSkin, SetSkinUI, SetSpeed, PlayEditor))

  // Seconds of game time the animation lasts at `speed`, or 0 when refused (the same one is
  // playing, or the world skeleton's object is hidden). `action` runs once that time has passed.
  float Play(const std::string& Name, bool loop, float speed = 1, std::function<void()> action = nullptr);
  void SetAnim(int track, const std::string& name, bool loop);
  // The world skeleton's initial skin, taken when it is next built.
  void SetSkin(std::string skin);
  void SetSkinUI(std::string skin);
  // The world skeleton runs at the engine's time scale.
  void SetSpeed();
  // Plays looping at speed 1 without a callback or a wait: an authoring entry.
  void PlayEditor(std::string Name);
  void HandleEvent(TrackEntry& entry, const SkeletonEvent& event);
  SkeletonAnimation* GetBone() const { return bone.get(); }
  SkeletonGraphic* GetBoneUI() const { return boneUI.get(); }

  Ref<SkeletonAnimation> bone;   // driven when boneUI is empty
  Ref<SkeletonGraphic> boneUI;   // driven instead of bone when set
  std::string currentAnimation;  // the one that counts as playing; empty for none
  std::string NameAnimation;     // the last one asked for, even when refused
  bool IsSetEvent = false;

 protected:
  void OnEnable() override;

 private:
  SkeletonComponent* Target() const;
  Routine EndAfter(float seconds, bool loop, std::function<void()> action);

  RoutineId pending_ = 0;
};

}  // namespace oj
