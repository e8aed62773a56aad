#include "game/levels/level030/level30_scratch_tool.h"

#include "engine/tween/tween.h"
#include "game/levels/common/scratch_stroke.h"
#include "game/shell/data_config.h"

namespace oj {

bool Level30_ScratchTool::Finished() const {
  return scratch_stroke::Finished(Paints() ? ScratchMode::Restore : ScratchMode::Erase, progress, progressClean);
}

void Level30_ScratchTool::Start() {
  Level30_Tool::Start();
  rotateBegin = ZDegrees(touch->myTransform().rotation());
  scratchCard->IsAction = false;
  eraseProgress->onProgress.AddListener(this, [this](float f) { OnProgress(f); });
  if (Paints()) {
    AfterReal(kFillDelay, [this] {
      scratch_stroke::FillForPainting(*scratchCard, *eraseProgress);
      eraseProgress->ResetProgress();
    });
  }
}

void Level30_ScratchTool::OnDown() {
  if (Tilts()) Tween(touch->myTransform()).Rotate({0, 0, 0}, kTiltSeconds);
  if (MyTurn()) scratch_stroke::Begin(*scratchCard, source.get());
}

void Level30_ScratchTool::OnUpAlways() {
  if (Tilts()) Tween(touch->myTransform()).Rotate({0, 0, rotateBegin}, kTiltSeconds);
  scratchCard->IsAction = false;
}

void Level30_ScratchTool::OnUpInTurn() {
  if (Finished()) Finish();
  if (source && GameConfig::Data.VolumeSound) source->Stop();
}

}  // namespace oj
