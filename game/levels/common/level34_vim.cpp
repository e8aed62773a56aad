/*
 * Progress lives in `trfVimWater`, which shrinks as OnDrag shows blobs; OnUp takes an empty list
 * to mean the job is finished. Spots already soaped stay so between carries, and a release with
 * blobs left only sends the bottle home.
 */
#include "game/levels/common/level34_vim.h"

#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level34_Vim::Start() {
  posBegin = Vec2(localPosition());
  touch->eventOnMouseDown.Connect(this, &Level34_Vim::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level34_Vim::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level34_Vim::OnUp);
}

void Level34_Vim::OnDown() { carry::Lift(*this, transform(), clipPick); }

void Level34_Vim::OnDrag() {
  carry::Follow(*touch);
  // At most one blob a drag step, the first in list order under the nozzle.
  for (auto it = trfVimWater.begin(); it != trfVimWater.end(); ++it) {
    if (carry::HitBox(trfCenter->position(), (*it)->position(), kSoapReach)) {
      (*it)->gameObject().SetActive(true);
      // The erase invalidates `it`, so the loop must not go on after it.
      trfVimWater.erase(it);
      return;
    }
  }
}

void Level34_Vim::OnUp() {
  carry::Settle(*this, transform());
  level_link::PlayPut(clipPut);
  if (!trfVimWater.empty()) {
    carry::GoHome(*this, transform(), posBegin);
    return;
  }
  touch->ActiveFalse();
  ClickEvent.Invoke();
  gameObject().SetActive(false);
}

}  // namespace oj
