#pragma once
// What the step kit's two scratch tools share: a brush that fills and a sponge that wipes. They
// switch their surface's input on only while dragged during their own step, follow the
// surface's progress at all times, reset the surface whenever their step begins, and finish on
// a release that finds their threshold met.
#include <vector>

#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/kit/step/item_step.h"

namespace oj {

class ScratchStepTool : public ItemDrag_Jorv {
 public:
  DESCRIBE(ScratchStepTool, ItemDrag_Jorv, Required(itemStep, scratManager, scratchCard, eraseProgress),
           Optional(clearProcess, ObjHideDones, ObjShowDones), Calls(OnProgress))

  static constexpr float kTurnSeconds = 0.2f;

  void OnProgress(float value) { progress = value; }

  void OnActive() override;
  void OffActive() override;
  void OnDrag() override;
  void OnDrop() override;
  void OnTrigger(Collider2D&) override {}
  void OnExitTrigger(Collider2D&) override {}

  Ref<ItemStep> itemStep;
  Ref<GameObject> scratManager;  // holds the surface and its display object
  Ref<ScratchLayer> scratchCard;
  Ref<ScratchProgress> eraseProgress;
  float progress = 0;         // the last erased fraction reported
  float clearProcess = 0.5f;  // the threshold; each tool gives its own default
  std::vector<Ref<GameObject>> ObjHideDones;
  std::vector<Ref<GameObject>> ObjShowDones;

 protected:
  // The surface's own sprite object (shown and hidden by the tools).
  GameObject& Display();
  // The common steps of switching on or off: input off, progress followed, surface reset.
  void Prepare();
  virtual Routine ResetSurface() = 0;
  virtual bool ThresholdMet() const = 0;
  virtual void TellStep() = 0;
  // After the done lists have been switched.
  virtual void AfterDone() {}
  // Whether the reset may start when the sequencer switches the tool off at start.
  virtual bool ResetWhenOff() const { return true; }

 private:
  bool listening_ = false;
};

}  // namespace oj
