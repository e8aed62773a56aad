#pragma once
// The hand shower of the bathtub. Held, it shows its water and follows the finger; it washes
// the foam off the tub only once the scrubber has been put away, which first readies the
// shared surface for washing (OnReset). Released with 99 % of the foam gone, the tub sparkles,
// the shower is put away and the level's one counted item is done.
#include "game/kit/scratch/scratch_tool.h"

namespace oj {

class Level43_Shower : public ScratchTool {
 public:
  DESCRIBE(Level43_Shower, ScratchTool, Required(trfScrubbing, trfSparkle, trfDirty, trfVim), Calls(OnReset))

  static constexpr float kWashedOff = 0.99f;         // erased fraction of the foam that finishes
  static constexpr Vec3 kSprayOffset{-0.86f, 0, 0};  // units from the finger to where the water lands
  static constexpr Vec2 kSprayScale{2.4f, 2.4f};     // the spray is wider than the scrubber

  Level43_Shower() {
    progressClean = kWashedOff;
    setupDelay = -1;  // the scrubber's finish readies the surface
    setupOffset = kSprayOffset;
    setupBrushScale = kSprayScale;
    wrongMove = WrongMoveReaction::Nothing;
    praise = false;
  }

  // The scrub is finished: the foam is whole again and is now washed off, on a clean tub.
  void OnReset() { SetUpSurface(); }

  Ref<Transform> trfScrubbing;  // the scrubber: while it shows, the water washes nothing
  Ref<Transform> trfSparkle;    // the sparkle of the clean tub
  Ref<Transform> trfDirty;      // the grime, hidden under the foam when washing starts
  Ref<Transform> trfVim;        // the soap bottle, likewise

 protected:
  bool GateMet() const override { return !trfScrubbing->gameObject().activeInHierarchy(); }
  void OnPressed() override;
  void OnReleased() override;
  void OnSurfaceReady() override;
  void OnFinished() override;
};

}  // namespace oj
