#include "game/levels/level019/level19_hat_giong.h"

#include "game/kit/item/level_link.h"
#include "game/levels/common/carry_pattern.h"

namespace oj {

void Level19_HatGiong::Start() {
  carry_pattern::Wire(*this, *touch, nullptr, [this] { OnUp(); });
  posBegin = Vec2(touch->myTransform().localPosition());
}

void Level19_HatGiong::OnUp() {
  Transform& t = touch->myTransform();
  carry_pattern::Settle(*this, t);
  level_link::PlayPut(nullptr);
  carry_pattern::GoHome(*this, t, posBegin);
  if (!IsAction || !carry_pattern::Within(t.position(), trfDrop->position(), kReach)) return;
  touch->ActiveFalse();
  trfHatGiong->gameObject().SetActive(true);
  touch->gameObject().SetActive(false);
}

}  // namespace oj
