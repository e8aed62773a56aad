#include "game/kit/scratch/scratch_tool.h"

#include "game/shell/data_config.h"

namespace oj {

bool ScratchTool::Reached(ScratchMode m, float fraction, float threshold) {
  return m == ScratchMode::Restore ? fraction <= threshold : fraction >= threshold;
}

void ScratchTool::Ready(ScratchLayer& surface, ScratchProgress* reporter, ScratchMode m) {
  surface.mode = m;
  if (m == ScratchMode::Restore) {
    surface.FillInstantly();
  } else {
    surface.ClearInstantly();
  }
  if (reporter) reporter->UpdateProgress();
}

void ScratchTool::Start() {
  TouchTool::Start();
  progress = mode == ScratchMode::Restore ? 1.0f : 0.0f;
  if (ScratchLayer* s = Surface()) s->IsAction = false;
  // The listener belongs to this tool, so it ends when the tool is destroyed.
  if (eraseProgress) eraseProgress->onProgress.AddListener(this, [this](float f) { OnProgress(f); });
  if (setupDelay >= 0) AfterReal(setupDelay, [this] { SetUpSurface(); });
}

void ScratchTool::OnProgress(float fraction) {
  if (storeOnlyWhileWorking && !working()) return;
  if (mode == ScratchMode::Restore && !surfaceReady_) return;
  progress = fraction;
}

void ScratchTool::SetUpSurface() {
  ScratchLayer* s = Surface();
  if (!s) return;
  surfaceReady_ = true;
  Ready(*s, eraseProgress.get(), mode);
  if (setupOffset != Vec3(0)) s->offset = setupOffset;
  if (setupBrushScale != Vec2(0)) s->BrushScale = setupBrushScale;
  if (eraseProgress) eraseProgress->ResetProgress();
  OnSurfaceReady();
}

void ScratchTool::BeginWork() {
  if (ScratchLayer* s = Surface()) s->IsAction = true;
  TouchTool::BeginWork();
}

// The loop stops on every release, whatever the sound setting says now: it may have been
// switched off mid-stroke.
void ScratchTool::EndWork() {
  if (ScratchLayer* s = Surface()) s->IsAction = false;
  if (source) source->Stop();
}

bool ScratchTool::FinishTest() { return Reached(mode, Progress(), progressClean); }

}  // namespace oj
