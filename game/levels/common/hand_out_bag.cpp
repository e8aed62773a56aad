#include "game/levels/common/hand_out_bag.h"

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"

namespace oj {

void HandOutBag::Start() {
  AfterReal(kEntranceDelay, [this] {
    Tween(transform()).MoveX(0, kSlideSeconds).Ease(Ease::OutBack);
    level_link::PlayClip(clipThrow);
  });
}

void HandOutBag::OnPointerDown(const PointerEvent& /*e*/) {
  if (!CanTap() || trfCloths.empty()) return;
  // Stops the slide where the bag stands; a slide still waiting for its second stays to come.
  KillTweens(transform());
  Tween(transform()).Scale(kBounceScale, kBounceSeconds).OnComplete([this] {
    Tween(transform()).Scale(1.0f, kBounceSeconds);
  });
  Ref<Transform> piece = trfCloths.front();
  trfCloths.erase(trfCloths.begin());
  if (trfCloths.empty()) {
    Tween(transform()).MoveX(kExitX, kSlideSeconds).Ease(Ease::InBack);
    level_link::PlayClip(clipThrow2);
  }
  if (piece) HandOut(*piece);
}

}  // namespace oj
