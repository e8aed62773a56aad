#pragma once
// Reports the erased fraction of a scratch surface:
//
//   ScratchProgress: {layer: ., onProgress: [../sponge.OnProgress], completeAt: 0.98}
//
// A report (onProgress with the fraction in [0, 1]) comes in every frame in which the surface
// took a stroke, a fill or a clear, late in that frame's update, and at once on UpdateProgress.
// onCompleted fires the first time a report reaches completeAt; ResetProgress makes it fire
// again, and reporting goes on meanwhile.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/scratch/scratch_layer.h"

namespace oj {

class ScratchProgress : public Component {
  DESCRIBE(ScratchProgress, Component, Optional(layer, completeAt, onProgress, onCompleted),
           Calls(UpdateProgress, ResetProgress))

  // Measures and reports now.
  void UpdateProgress();
  // Clears the completion state.
  void ResetProgress();

  float progress() const { return progress_; }  // the last reported fraction
  bool completed() const { return completed_; }

  Ref<ScratchLayer> layer;  // the surface; the one on this object or its parent when unset
  float completeAt = 1.0f;  // erased fraction at which the surface counts as complete
  Event<float> onProgress;
  Event<> onCompleted;

 protected:
  void LateUpdate() override;

 private:
  ScratchLayer* Layer();
  void Report();

  float progress_ = 0;
  bool completed_ = false;
  std::uint64_t reported_ = 0;  // the surface's change count at the last report
};

}  // namespace oj
