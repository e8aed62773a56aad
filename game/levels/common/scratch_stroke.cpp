/*
 * Begin and End bracket one hold of a tool, and Finished judges the fraction it reached.
 */
#include "game/levels/common/scratch_stroke.h"

#include "engine/audio/audio_source.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/shell/data_config.h"

namespace oj::scratch_stroke {

void Begin(ScratchLayer& surface, AudioSource* loop) {
  surface.IsAction = true;
  if (loop && GameConfig::Data.VolumeSound) loop->Play();
}

void End(ScratchLayer& surface, AudioSource* loop, bool stopAlways) {
  surface.IsAction = false;
  // `stopAlways` also stops a loop whose sound setting was switched off during the stroke.
  if (loop && (stopAlways || GameConfig::Data.VolumeSound)) loop->Stop();
}

bool Finished(ScratchMode mode, float fraction, float threshold) {
  // With threshold 0.1, Restore finishes at 0.08; with 0.9, Erase finishes at 0.95.
  return mode == ScratchMode::Restore ? fraction <= threshold : fraction >= threshold;
}

void FillForPainting(ScratchLayer& surface, ScratchProgress& reporter) {
  surface.mode = ScratchMode::Restore;
  surface.FillInstantly();
  reporter.UpdateProgress();
}

}  // namespace oj::scratch_stroke
