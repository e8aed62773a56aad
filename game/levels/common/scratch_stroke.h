#pragma once
// How the levels' rubbing tools (wipes, brushes, scrubbers, showers) work a scratch surface:
// the surface's gate is closed while the tool is idle, opened on an allowed press and closed on
// every release; the tool's own loop plays while it is held, only with sound on; a stroke is
// finished by the fraction the surface last reported, compared at release. Painting tools work
// a surface in Restore mode that starts filled (nothing painted, fraction 1) and finish at or
// below their threshold; cleaning tools work in Erase mode and finish at or above it.
#include "engine/scratch/scratch_mask.h"

namespace oj {

class AudioSource;
class ScratchLayer;
class ScratchProgress;

namespace scratch_stroke {

// Opens the gate and starts `loop` (when set and sound is on).
void Begin(ScratchLayer& surface, AudioSource* loop);
// Closes the gate and stops `loop` when set: only while sound is on, unless `stopAlways`.
void End(ScratchLayer& surface, AudioSource* loop, bool stopAlways);
// Whether a stroke in `mode` has reached `threshold` (inclusive either way).
bool Finished(ScratchMode mode, float fraction, float threshold);
// Readies a surface for painting: Restore mode, filled at once, reported at once.
void FillForPainting(ScratchLayer& surface, ScratchProgress& reporter);

}  // namespace scratch_stroke
}  // namespace oj
