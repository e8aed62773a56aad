#include "game/levels/level007/level7_scratch.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/levels/common/scratch_stroke.h"

namespace oj {

void Level7_Scratch::Start() {
  touch->eventOnMouseDown.Connect(this, &Level7_Scratch::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level7_Scratch::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level7_Scratch::OnUp);
  if (Level7->scratchCard) Level7->scratchCard->IsAction = false;
}

void Level7_Scratch::OnReset() { touch->ActiveTrue(); }

bool Level7_Scratch::Finished(float fraction) const { return scratch_stroke::Finished(Mode, fraction, progressClean); }

void Level7_Scratch::OnDown() {
  if (Level7->scratchCard) scratch_stroke::Begin(*Level7->scratchCard, source.get());
}

// The tools carry no scale and no pick or put sound: they only follow the finger.
void Level7_Scratch::OnDrag() { carry::Follow(touch->myTransform(), carry::PointerWorld(*touch)); }

void Level7_Scratch::OnUp() {
  Tween(touch->myTransform()).LocalMove({0, 0, 0}, kHomeSeconds);
  if (Finished(Level7->progress)) {
    touch->ActiveFalse();
    DelayedCall(*this, kHandOverDelay, [this] { Level7->OnChangeScratch(); });
  }
  // These tools stop their loop on every release, sound on or off.
  if (Level7->scratchCard) scratch_stroke::End(*Level7->scratchCard, source.get(), true);
}

}  // namespace oj
