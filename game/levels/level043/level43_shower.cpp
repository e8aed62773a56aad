#include "game/levels/level043/level43_shower.h"

#include "game/kit/drag/carry.h"
#include "game/levels/common/carry_pattern.h"
#include "game/levels/common/scratch_stroke.h"
#include "game/shell/data_config.h"

namespace oj {

void Level43_Shower::Start() {
  posBegin = Vec2(localPosition());
  touch->eventOnMouseDown.Connect(this, &Level43_Shower::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level43_Shower::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level43_Shower::OnUp);
  eraseProgress->onProgress.AddListener(this, [this](float f) { OnProgress(f); });
}

void Level43_Shower::OnReset() {
  scratchCard->mode = ScratchMode::Erase;
  scratchCard->ClearInstantly();
  eraseProgress->UpdateProgress();
  scratchCard->offset = kSprayOffset;
  scratchCard->BrushScale = kSprayScale;
  trfDirty->gameObject().SetActive(false);
  trfVim->gameObject().SetActive(false);
  progress = 0;
}

void Level43_Shower::OnDown() {
  MakeTween(*this, transform()).Scale(carry::kLiftScale, carry_pattern::kScaleSeconds);
  scratchCard->IsAction = !trfScrubbing->gameObject().activeInHierarchy();
  trfWater->gameObject().SetActive(true);
  if (source && GameConfig::Data.VolumeSound) source->Play();
}

void Level43_Shower::OnDrag() { carry_pattern::Follow(*touch); }

void Level43_Shower::OnUp() {
  carry_pattern::Settle(*this, transform());
  carry_pattern::GoHome(*this, transform(), posBegin);
  trfWater->gameObject().SetActive(false);
  scratch_stroke::End(*scratchCard, source.get(), false);
  if (trfScrubbing->gameObject().activeInHierarchy() ||
      !scratch_stroke::Finished(ScratchMode::Erase, progress, kWashedOff))
    return;
  touch->ActiveFalse();
  Done();
  ClickEvent.Invoke();
  trfEffect->gameObject().SetActive(true);
  gameObject().SetActive(false);
}

}  // namespace oj
