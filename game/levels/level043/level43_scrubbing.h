#pragma once
// The scrub brush of the bathtub. Once the soap is on (the bottle is put away), scrubbing paints
// foam over the tub; released with the tub covered to 95 %, the brush is put away and hands the
// foam to the shower. It never counts: the shower finishes the level.
#include "game/kit/scratch/scratch_tool.h"
#include "game/levels/level043/level43_shower.h"

namespace oj {

class Level43_Scrubbing : public ScratchTool {
 public:
  DESCRIBE(Level43_Scrubbing, ScratchTool, Required(trfScratch, trfVim, shower))

  static constexpr float kFoamedUp = 0.05f;                // bare fraction left that finishes the scrub
  static constexpr Vec3 kBristleOffset{-0.74f, 0.33f, 0};  // units from the finger to the bristles
  static constexpr Vec3 kFoamAt{0, -0.19f, 0};             // the foam's local place on the tub

  Level43_Scrubbing() {
    mode = ScratchMode::Restore;
    progressClean = kFoamedUp;
    wrongMove = WrongMoveReaction::Nothing;
    praise = false;
  }

  Ref<Transform> trfScratch;  // the foam layer
  Ref<Transform> trfVim;      // the soap bottle: while it shows, scrubbing paints nothing
  Ref<Level43_Shower> shower;

 protected:
  void Start() override;
  bool GateMet() const override { return !trfVim->gameObject().activeInHierarchy(); }
  void OnPressed() override;
  void OnReleased() override;
  void OnSurfaceReady() override { trfScratch->SetLocalPosition(kFoamAt); }
  void OnFinished() override;
};

}  // namespace oj
