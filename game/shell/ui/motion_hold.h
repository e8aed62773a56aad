#pragma once
// Holds still what moves on screen by itself (animators and skeletons) while a popup covers
// play, so that a paused game has nothing new to draw, and lets it all go on from where it was
// once the popup has gone. Motion that play starts (tweens, routines) is left alone.
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_component.h"
#include "engine/core/engine.h"

namespace oj {

class MotionHold {
 public:
  ~MotionHold() { Release(); }
  // Stops every animator and skeleton that runs now, in every scene, except those under `keep`
  // (the popup); popups that open later are not held.
  void Hold(Engine& engine, const GameObject& keep);
  // Gives back each one's own speed; those destroyed meanwhile are skipped.
  void Release();
  bool holding() const { return !animators_.empty() || !skeletons_.empty(); }

 private:
  std::vector<std::pair<Ref<Animator>, float>> animators_;
  std::vector<std::pair<Ref<SkeletonComponent>, float>> skeletons_;
};

}  // namespace oj
