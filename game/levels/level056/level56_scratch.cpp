// The shampoo of the dog wash: once the puppy is ready, rubbing it over the puppy works lather
// into its coat. Released with the coat lathered all over, it is put away, the mud under the
// lather is gone and the lather is left for the towel to take off.
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/kit/scratch/scratch_tool.h"
#include "game/levels/level056/level56_all_phase.h"

namespace oj {

class Level56_Scratch : public ScratchTool {
 public:
  DESCRIBE(Level56_Scratch, ScratchTool, Required(trfScratch, level56, trfDirty))

  static constexpr float kLatheredUp = 0.05f;  // bare fraction left that finishes the lathering
  static constexpr float kLatherX = -0.32f;    // world x of the lather over the puppy

  Level56_Scratch() {
    mode = ScratchMode::Restore;
    progressClean = kLatheredUp;
    wrongMove = WrongMoveReaction::ReduceLive;
    // A coat's progress starts full: nothing is painted yet.
    progress = 1;
  }

  Ref<Transform> trfScratch;      // the lather, parked out of sight until it is readied
  Ref<Level56_AllPhase> level56;  // whose washing phase the shampoo waits for
  Ref<Transform> trfDirty;        // the mud that the lather washes away

 protected:
  void Start() override {
    ScratchTool::Start();
    scratchCard->mode = ScratchMode::Restore;
  }

  bool GateMet() const override { return level56 && level56->Phase2; }

  void OnSurfaceReady() override {
    const Vec3 at = trfScratch->position();
    trfScratch->SetPosition({kLatherX, at.y, 0});
  }

  // The lather now stands whole and is wiped off like dirt: the towel takes it from here.
  void OnFinished() override {
    scratchCard->mode = ScratchMode::Erase;
    scratchCard->ClearInstantly();
    if (eraseProgress) {
      eraseProgress->UpdateProgress();
      eraseProgress->ResetProgress();
    }
    trfDirty->gameObject().SetActive(false);
    gameObject().SetActive(false);
  }
};

}  // namespace oj
