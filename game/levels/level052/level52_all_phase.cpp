/*
 * Passes a cloth from one list to the next as it is reported: out of touchCloths when it enters
 * the machine, out of touchClothsInMachine when it reaches the bag. The first list running empty
 * is what the power button waits for, and the second running empty starts the bedroom. SetClean
 * and SetResetTouchCloths act on the second list alone, so they reach a cloth only while it is
 * listed there.
 */
#include "game/levels/level052/level52_washing_room.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"

namespace oj {

namespace {
bool Holds(const std::vector<Ref<Level52_Phase1_Cloth>>& list, const Level52_Phase1_Cloth& cloth) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<Level52_Phase1_Cloth>& c) { return c.get() == &cloth; });
}
void Drop(std::vector<Ref<Level52_Phase1_Cloth>>& list, const Level52_Phase1_Cloth& cloth) {
  std::erase_if(list, [&](const Ref<Level52_Phase1_Cloth>& c) { return c.get() == &cloth; });
}
}  // namespace

void Level52_AllPhase::ClothInMachine(Level52_Phase1_Cloth& touch) {
  Drop(touchCloths, touch);
  if (!Holds(touchClothsInMachine, touch)) touchClothsInMachine.emplace_back(&touch);
}

void Level52_AllPhase::ClothInBag(Level52_Phase1_Cloth& touch) {
  // A cloth that was never in the machine changes nothing; the bedroom comes once, for the last.
  if (!Holds(touchClothsInMachine, touch)) return;
  Drop(touchClothsInMachine, touch);
  // With two cloths inside, the first to reach the bag leaves a list of one and nothing more
  // happens; the second empties it and the panels slide.
  if (touchClothsInMachine.empty()) StartPhase2();
}

void Level52_AllPhase::SetClean() {
  for (auto& cloth : touchClothsInMachine)
    if (cloth) cloth->SetCleanDirty();
}

void Level52_AllPhase::SetResetTouchCloths() {
  for (auto& cloth : touchClothsInMachine)
    if (cloth) cloth->ResetTouch();
}

void Level52_AllPhase::StartPhase2() {
  if (trfPhase1 && trfPhase2) SlidePhases(*trfPhase1, *trfPhase2);
  if (Camera* cam = level_link::LevelCamera()) Tween(*cam).BackgroundColor(colPhase2, slideSeconds);
}

}  // namespace oj
