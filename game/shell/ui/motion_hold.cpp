/*
 * Records the nonzero speed of each animator and skeleton outside one subtree, sets it to 0, and
 * later writes the recorded values back.
 */
#include "game/shell/ui/motion_hold.h"

namespace oj {

namespace {
bool Under(const Component& c, const GameObject& keep) {
  return &c.transform() == &keep.transform() || c.transform().IsChildOf(keep.transform());
}
}  // namespace

void MotionHold::Hold(Engine& engine, const GameObject& keep) {
  // Giving back the old speeds first lets a repeated hold start from real values, and what sits
  // under the new `keep` runs again.
  Release();
  for (const auto& scene : engine.scenes())
    for (Transform* root : scene->roots()) {
      if (root->gameObject().destroyed()) continue;
      for (Animator* a : root->gameObject().GetComponentsInChildren<Animator>()) {
        // Something already at 0 is not recorded, so Release cannot overwrite a speed it was given
        // meanwhile.
        if (Under(*a, keep) || a->speed == 0) continue;
        animators_.emplace_back(a, a->speed);
        a->speed = 0;
      }
      for (SkeletonComponent* s : root->gameObject().GetComponentsInChildren<SkeletonComponent>()) {
        if (Under(*s, keep) || s->timeScale == 0) continue;
        skeletons_.emplace_back(s, s->timeScale);
        s->timeScale = 0;
      }
    }
}

void MotionHold::Release() {
  for (auto& [a, speed] : animators_)
    if (a) a->speed = speed;
  for (auto& [s, scale] : skeletons_)
    if (s) s->timeScale = scale;
  animators_.clear();
  skeletons_.clear();
}

}  // namespace oj
