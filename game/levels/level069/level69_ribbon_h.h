#pragma once
// The ribbon of level 69. Once the lid is on, it is carried to a tie point at either side of
// the box; there its tie plays (the animator's "left" or "right"), unrolling the tied ribbon
// on that side, and the ribbon comes back to its place for the other side. After both ties
// the box sparkles and, a second later, the ribbon is done. Its tests use local positions: the
// ribbon and the tie points are siblings.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "game/kit/drag/drag_item_h.h"

namespace oj {

class Level69_Ribbon_H : public DragItem_H {
 public:
  DESCRIBE(Level69_Ribbon_H, DragItem_H,
           Required(trfDropLeft, trfDropRight, ribbonMaterialLeft, ribbonMaterialRight, anim),
           Optional(clipDone, clipAction, renderDown, renderUp, vfxClean, canAction),
           Calls(OnLeft, OnRight, ResetRibbon, OnDone))

  static constexpr const char* kCutoff = "_Cutoff";
  static constexpr float kRevealSeconds = 0.3f;
  static constexpr float kDoneDelay = 1;  // game seconds after the last tie

  Level69_Ribbon_H();

  // Animation events of the ties: unroll that side's tied ribbon.
  void OnLeft();
  void OnRight();
  // The end of a tie animation: the ribbon comes back; after both, the finish.
  void ResetRibbon();
  // Called by name after the last tie.
  void OnDone();

  bool doneLeft() const { return doneLeft_; }
  bool doneRight() const { return doneRight_; }

  std::shared_ptr<AudioClip> clipDone;
  std::shared_ptr<AudioClip> clipAction;
  Ref<Transform> trfDropLeft;
  Ref<Transform> trfDropRight;
  std::shared_ptr<Sprite> renderDown;  // while held
  std::shared_ptr<Sprite> renderUp;    // when let go
  std::shared_ptr<Material> ribbonMaterialLeft;
  std::shared_ptr<Material> ribbonMaterialRight;
  Ref<GameObject> vfxClean;
  Ref<Animator> anim;
  bool canAction = false;  // the lid is on

 protected:
  void Start() override;
  void OnDown() override;
  void OnUp() override;
  void TestRelease() override;

 private:
  bool Near(const Transform& point);
  void Tie(bool left);
  void Reveal(const std::shared_ptr<Material>& material);

  bool doneLeft_ = false;
  bool doneRight_ = false;
};

}  // namespace oj
