#pragma once
// Components that play a cut-out skeleton on their object: SkeletonAnimation in the world and
// SkeletonGraphic on a UI canvas. Both pose the same way, in skeleton space; what draws them
// reads DrawItems() and places them through the object's transform (or the canvas).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/core/reflect.h"

namespace oj {

class SkeletonComponent : public Component {
  DESCRIBE(SkeletonComponent, Component, Required(skeletonData),
           Optional(initialSkinName, startingAnimation, startingLoop, timeScale))

  // Built on first use from the data and the initial skin.
  Skeleton& skeleton();
  AnimationState& state();
  // Builds the skeleton and its animation state again (after the data or the initial skin
  // changed); without `overwrite` it does nothing once built.
  void Initialize(bool overwrite = false);
  bool valid() const { return skeleton_ != nullptr; }

  // A bone's place in the world (through the object's transform); the origin when none.
  Vec3 BoneWorldPosition(std::string_view bone);

  // One attachment to draw, back to front; `local` maps the sprite's own space (units, its
  // pivot at the origin) into skeleton space.
  struct DrawItem {
    size_t slot = 0;
    const Attachment* attachment = nullptr;
    Mat4 local{1};
    Color color;
  };
  std::vector<DrawItem> DrawItems();

  // One frame of `dt` game seconds: advances the animation state and poses the skeleton.
  void Advance(float dt);

  std::shared_ptr<SkeletonData> skeletonData;
  std::string initialSkinName;    // empty: the default skin
  std::string startingAnimation;  // played on track 0 when built; empty for none
  bool startingLoop = true;
  float timeScale = 1;  // the skeleton's own speed, on top of each track entry's

 protected:
  SkeletonComponent() = default;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

// A skeleton placed in the world; its SkeletonRenderer (skeleton_renderer.h) draws it.
class SkeletonAnimation : public SkeletonComponent {
  DESCRIBE(SkeletonAnimation, SkeletonComponent)

 protected:
  void Awake() override;
};

// A skeleton drawn on a UI canvas, in the canvas's order like its graphics (100 canvas units a
// skeleton unit, around the object's pivot).
class SkeletonGraphic : public SkeletonComponent {
  DESCRIBE(SkeletonGraphic, SkeletonComponent)
};

}  // namespace oj
