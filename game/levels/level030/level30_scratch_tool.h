#pragma once
// A manicure tool that works a scratch surface on the hand: the wipe takes the dirt off (its
// surface erases), the buffer, hardener, polish and top coat lay their coat on (their surfaces
// are filled a moment after the start and restore). Held in turn it opens its surface and plays
// its loop; a release in turn that finds its stroke finished runs the tool's own finish.
#include "engine/audio/audio_source.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/levels/level030/level30_tool.h"

namespace oj {

class Level30_ScratchTool : public Level30_Tool {
 public:
  DESCRIBE(Level30_ScratchTool, Level30_Tool, Required(scratchCard, eraseProgress), Optional(progressClean, source))

  static constexpr float kFillDelay = 1.0f;  // real seconds before a coat's surface is filled
  static constexpr float kTiltSeconds = 0.2f;

  // The stroke is finished: the wipe at or above its threshold, a coat at or below it.
  bool Finished() const;
  void OnProgress(float value) { progress = value; }

  Ref<ScratchLayer> scratchCard;
  Ref<ScratchProgress> eraseProgress;
  float progressClean = 0.5f;  // the threshold, an erased fraction
  float progress = 1.0f;       // the last fraction reported
  Ref<AudioSource> source;     // looped while the tool works

 protected:
  void Start() override;
  void OnDown() override;
  void OnUpAlways() override;
  void OnUpInTurn() override;
  // Coats restore; the wipe erases.
  virtual bool Paints() const { return true; }
  // The hardener, polish and top coat stand upright while held.
  virtual bool Tilts() const { return false; }
  virtual void Finish() = 0;

  float rotateBegin = 0;  // degrees, the touch's z angle at start
};

}  // namespace oj
