#pragma once
// Draws the world skeleton (SkeletonAnimation) of its object in the world pass, in its place in
// the draw order like any renderer: every attachment's sprite, back to front in slot order,
// tinted by its slot. A SkeletonAnimation adds one when it wakes without one, so a scene needs
// to name it only to set its sorting:
//
//   - {name: cat, SkeletonAnimation: {skeletonData: cat, startingAnimation: Idle},
//      SkeletonRenderer: {sortingLayerName: Item, sortingOrder: 4}}
#include "engine/render/renderer.h"

namespace oj {

class SkeletonAnimation;

class SkeletonRenderer : public Renderer {
  DESCRIBE(SkeletonRenderer, Renderer)

  Bounds bounds() const override;
  void Draw(DrawList& list) override;

 private:
  SkeletonAnimation* Skeleton() const;
};

}  // namespace oj
