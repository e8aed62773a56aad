/*
 * Compares the surface's change count with the last reported one late in each frame, so that
 * several changes in a frame give one report.
 */
#include "engine/scratch/scratch_progress.h"

namespace oj {

ScratchLayer* ScratchProgress::Layer() {
  if (!layer) {
    if (auto* own = gameObject().GetComponent<ScratchLayer>()) {
      layer = own;
    } else if (auto* up = gameObject().GetComponentInParent<ScratchLayer>()) {
      layer = up;
    }
  }
  return layer.get();
}

void ScratchProgress::UpdateProgress() {
  if (!Layer()) return;
  Report();
}

void ScratchProgress::ResetProgress() { completed_ = false; }

void ScratchProgress::Report() {
  ScratchLayer* l = Layer();
  // Noted before the events run, so that a fill made by a handler still counts as new at the next
  // check.
  reported_ = l->changeCount();
  progress_ = l->ErasedFraction();
  onProgress.Invoke(progress_);
  if (!completed_ && progress_ >= completeAt) {
    // Set before the event, so that a ResetProgress called from a handler holds.
    completed_ = true;
    onCompleted.Invoke();
  }
}

void ScratchProgress::LateUpdate() {
  ScratchLayer* l = Layer();
  if (l && l->changeCount() != reported_) Report();
}

}  // namespace oj
