#include "game/levels/level006/level6_scratch.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/levels/common/scratch_stroke.h"
#include "game/levels/level006/level6_all_phase.h"
#include "game/levels/level006/level6_clean_water.h"

namespace oj {

void Level6_Scratch::Start() {
  touch->eventOnMouseDown.Connect(this, &Level6_Scratch::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level6_Scratch::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level6_Scratch::OnUp);
  scratchCard->IsAction = false;
  eraseProgress->onProgress.AddListener(this, [this](float f) { OnProgress(f); });
  After(kResetDelay, [this] { OnReset(); });
}

void Level6_Scratch::OnReset() {
  scratch_stroke::FillForPainting(*scratchCard, *eraseProgress);
  if (trfScrath) trfScrath->SetLocalPosition({0, 0, 0});
  touch->ActiveTrue();
}

void Level6_Scratch::OnDown() {
  if (trfActiveWhenMove) trfActiveWhenMove->gameObject().SetActive(true);
  scratch_stroke::Begin(*scratchCard, source.get());
}

void Level6_Scratch::OnDrag() { carry::Follow(touch->myTransform(), carry::PointerWorld(*touch)); }

void Level6_Scratch::OnUp() {
  if (trfActiveWhenMove) trfActiveWhenMove->gameObject().SetActive(false);
  // The loop stops whatever the sound setting says: it may have been switched off mid-stroke.
  scratch_stroke::End(*scratchCard, source.get(), true);
  Tween(touch->myTransform()).LocalMove(kHome, kHomeSeconds);
  if (!scratch_stroke::Finished(ScratchMode::Restore, progress, progressClean)) return;
  touch->ActiveFalse();
  AfterReal(kPassDelay, [this] { Level6->OnChangeScratch(); });
}

}  // namespace oj
