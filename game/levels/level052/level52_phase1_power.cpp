/*
 * Checks a press against the drawer, the cloths and the door, then runs the wash as a timed
 * coroutine. CheckMachineRun stays true through its waits, 0.5 + 0.5 + 2 = 3 seconds, and the door
 * ignores taps for that long.
 */
#include "game/levels/level052/level52_washing_room.h"

#include "game/kit/item/level_link.h"

namespace oj {

void Level52_Phase1_Power::Awake() {
  if (!touch) touch = gameObject().GetComponent<TouchSpriteRenderer>();
}

void Level52_Phase1_Power::Start() { touch->eventOnMouseDown.Connect(this, &Level52_Phase1_Power::OnDown); }

void Level52_Phase1_Power::OnDown() {
  if (touchShelf->enabled() || !level52->CheckClothInMachine() || !door->CheckCloseDoor()) return;
  Run(Wash());
}

Routine Level52_Phase1_Power::Wash() {
  level_link::PlayClip(clipPower);
  CheckMachineRun = true;
  // Switched off before the first wait, so a second press cannot start another wash alongside this
  // one.
  touch->ActiveFalse();
  animWater->SetEnabled(true);
  animCountDown->SetEnabled(true);
  co_await RealSeconds(kUntilClean);
  level52->SetClean();
  co_await RealSeconds(kUntilShake);
  animMachine->SetEnabled(true);
  level_link::PlayClip(clipRun);
  co_await RealSeconds(kShake);
  level52->SetResetTouchCloths();
  animMachine->SetEnabled(false);
  CheckMachineRun = false;
}

}  // namespace oj
