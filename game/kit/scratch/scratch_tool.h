#pragma once
// A touch tool over a scratch surface that finishes at an erased-fraction threshold: a wipe or
// brush that takes dirt off (Erase: done at or above `progressClean`) or a tool that lays a coat
// on (Restore: the surface starts filled, done at or below it). The surface takes strokes only
// between a press that passed the gate and the next release; the finish test runs only at
// release, so a threshold crossed while held finishes the tool when it is let go.
//
//   - name: sponge
//     ScratchTool: {touch: ., scratchCard: ../dirt, eraseProgress: ../dirt, progressClean: 0.95,
//                   trfCleaned: ../dirt, EventDone: [../../phases.NextPhase2]}
//
// `setupDelay` seconds of real time after start (negative: never) the surface is readied for the
// tool's mode: cleared (Erase) or filled (Restore), reported at once and its completion state
// cleared; `setupOffset` and `setupBrushScale` are applied then when given.
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/kit/touch/touch_tool.h"

namespace oj {

class ScratchTool : public TouchTool {
 public:
  DESCRIBE(ScratchTool, TouchTool,
           Optional(scratchCard, eraseProgress, mode, progressClean, setupDelay, setupOffset, setupBrushScale,
                    storeOnlyWhileWorking),
           Calls(OnProgress, SetUpSurface))

  // The reporter's handler: the last erased fraction.
  void OnProgress(float fraction);
  // Readies the surface for the tool's mode, as the delayed set-up does.
  void SetUpSurface();
  // Whether `fraction` finishes a stroke in `mode` at `threshold` (inclusive either way).
  static bool Reached(ScratchMode mode, float fraction, float threshold);
  // Readies `surface` for a tool working in `mode`: cleared (Erase, fraction 0) or filled
  // (Restore, fraction 1), and reported at once when a reporter is given.
  static void Ready(ScratchLayer& surface, ScratchProgress* reporter, ScratchMode mode);

  Ref<ScratchLayer> scratchCard;
  Ref<ScratchProgress> eraseProgress;
  ScratchMode mode = ScratchMode::Erase;
  float progressClean = 0.95f;         // the threshold, an erased fraction
  float setupDelay = 1.0f;             // real seconds from start to the set-up; negative: none
  Vec3 setupOffset{0, 0, 0};           // the surface's pointer offset from the set-up on, when not zero
  Vec2 setupBrushScale{0, 0};          // its brush scale from the set-up on, when not zero
  bool storeOnlyWhileWorking = false;  // reports are kept only between a gated press and its release
  // The last fraction reported. Before any report nothing can finish: an Erase tool starts at 0,
  // a Restore tool at 1. A Restore tool takes reports only once the set-up has filled its
  // surface: before that the surface reports nothing painted and nothing erased alike, and a tap
  // would read as a finished coat.
  float progress = 0;

 protected:
  void Start() override;
  void BeginWork() override;
  void EndWork() override;
  bool FinishTest() override;
  // The surface in use; a member that changes surfaces as it goes overrides it.
  virtual ScratchLayer* Surface() const { return scratchCard.get(); }
  // The fraction the finish test reads.
  virtual float Progress() const { return progress; }
  // After the set-up has readied the surface (a layer put in place, what it covers hidden).
  virtual void OnSurfaceReady() {}

 private:
  bool surfaceReady_ = false;
};

}  // namespace oj
