/*
 * Sends the packet home on every release, and only with IsAction set and the drop within kReach
 * shows the seeds, which is the state GetActionDone reports to the shovel before it refills.
 */
#include "game/levels/level019/level19_hat_giong.h"

#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level19_HatGiong::Start() {
  carry::Wire(*this, *touch, nullptr, [this] { OnUp(); });
  posBegin = Vec2(touch->myTransform().localPosition());
}

void Level19_HatGiong::OnUp() {
  Transform& t = touch->myTransform();
  carry::Settle(*this, t);
  level_link::PlayPut(nullptr);
  carry::GoHome(*this, t, posBegin);
  if (!IsAction || !carry::HitBox(t.position(), trfDrop->position(), kReach)) return;
  touch->ActiveFalse();
  trfHatGiong->gameObject().SetActive(true);
  touch->gameObject().SetActive(false);
}

}  // namespace oj
