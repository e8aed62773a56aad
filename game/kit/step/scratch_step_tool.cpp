/*
 * Drives a scratch surface with a dragged tool. Activation shows the surface, subscribes to its
 * progress and starts a reset; dragging during the tool's own step turns scratch input on, and
 * release turns it off and tests the threshold. Subclasses supply the reset, the threshold and the
 * way the step is told.
 */
#include "game/kit/step/scratch_step_tool.h"

#include "engine/tween/tween.h"
#include "game/kit/scratch/scratch_tool.h"

namespace oj {

GameObject& ScratchStepTool::Display() {
  return scratchCard->displayObject ? *scratchCard->displayObject : scratchCard->gameObject();
}

void ScratchStepTool::Prepare() {
  scratchCard->inputEnabled = false;
  // Prepare and OffActive can each run first and run again; the flag keeps OnProgress subscribed
  // once.
  if (!listening_) {
    eraseProgress->onProgress.AddListener(this, [this](float f) { OnProgress(f); });
    listening_ = true;
  }
  Run(ResetSurface());
}

void ScratchStepTool::OnActive() {
  ItemDrag_Jorv::OnActive();
  scratManager->SetActive(true);
  Prepare();
}

void ScratchStepTool::OffActive() {
  ItemDrag_Jorv::OffActive();
  if (!scratManager->activeInHierarchy()) return;
  scratchCard->inputEnabled = false;
  if (!listening_) {
    eraseProgress->onProgress.AddListener(this, [this](float f) { OnProgress(f); });
    listening_ = true;
  }
  if (ResetWhenOff()) Run(ResetSurface());
}

void ScratchStepTool::OnDrag() {
  TouchState(true);
  if (isDone) return;
  // Checked only on the first event of a drag, so one begun outside the tool's step does not gain
  // input midway.
  if (!isMove && InOwnStep()) scratchCard->inputEnabled = true;
  FollowPointer();
  isMove = true;
}

void ScratchStepTool::OnDrop() {
  TouchState(false);
  if (!isMove) return;
  scratchCard->inputEnabled = false;
  isMove = false;
  Tween(transform()).LocalMove(point, kTurnSeconds);
  Tween(transform()).LocalRotate({0, 0, 0}, kTurnSeconds);
  if (!ThresholdMet() || !InOwnStep()) return;
  // Set before TellStep, because IsDoneDrag returns early while a listed draggable is not done.
  isDone = true;
  if (Collider2D* c = Col()) c->SetEnabled(false);
  TellStep();
  for (auto& o : ObjHideDones)
    if (o) o->SetActive(false);
  for (auto& o : ObjShowDones)
    if (o) o->SetActive(true);
  AfterDone();
}

// A brush that paints a surface back: the surface starts filled (all erased) and the brush
// restores it; it finishes once at most `clearProcess` is still erased.
class ItemDragDraw_Jorv : public ScratchStepTool {
 public:
  DESCRIBE(ItemDragDraw_Jorv, ScratchStepTool)

  ItemDragDraw_Jorv() { clearProcess = 0.2f; }

 protected:
  // Hides the surface across the one-frame wait, so it does not show before Ready has run.
  Routine ResetSurface() override {
    Display().SetActive(false);
    co_await NextFrame();
    ScratchTool::Ready(*scratchCard, eraseProgress.get(), ScratchMode::Restore);
    Display().SetActive(true);
  }
  bool ThresholdMet() const override { return ScratchTool::Reached(ScratchMode::Restore, progress, clearProcess); }
  void TellStep() override { itemStep->IsDoneDrag(); }
};

}  // namespace oj
