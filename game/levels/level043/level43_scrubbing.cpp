#include "game/levels/level043/level43_scrubbing.h"

#include "game/kit/drag/carry.h"
#include "game/levels/common/carry_pattern.h"
#include "game/levels/common/scratch_stroke.h"
#include "game/shell/data_config.h"

namespace oj {

void Level43_Scrubbing::Start() {
  posBegin = Vec2(localPosition());
  touch->eventOnMouseDown.Connect(this, &Level43_Scrubbing::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level43_Scrubbing::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level43_Scrubbing::OnUp);
  eraseProgress->onProgress.AddListener(this, [this](float f) { OnProgress(f); });
  progress = 1;
  scratchCard->offset = kBristleOffset;
  After(kFillDelay, [this] {
    scratch_stroke::FillForPainting(*scratchCard, *eraseProgress);
    trfScratch->SetLocalPosition(kFoamAt);
  });
}

void Level43_Scrubbing::OnDown() {
  MakeTween(*this, transform()).Scale(carry::kLiftScale, carry_pattern::kScaleSeconds);
  scratchCard->IsAction = !trfVim->gameObject().activeInHierarchy();
  if (source && GameConfig::Data.VolumeSound) source->Play();
}

void Level43_Scrubbing::OnDrag() { carry_pattern::Follow(*touch); }

void Level43_Scrubbing::OnUp() {
  carry_pattern::Settle(*this, transform());
  carry_pattern::GoHome(*this, transform(), posBegin);
  scratch_stroke::End(*scratchCard, source.get(), false);
  if (trfVim->gameObject().activeInHierarchy() || !scratch_stroke::Finished(ScratchMode::Restore, progress, kFoamedUp))
    return;
  touch->ActiveFalse();
  shower->OnReset();
  ClickEvent.Invoke();
  gameObject().SetActive(false);
}

}  // namespace oj
