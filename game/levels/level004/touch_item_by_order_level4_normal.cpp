// A dressing item that drops its pieces one per tap (tomato slices, cucumber rounds): each tap
// in its turn takes a piece off the board and lets its twin fall into the dish.
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level004/level4_phase3.h"
#include "game/levels/level004/touch_item_by_order_level4.h"

namespace oj {

class TouchItemByOrderLevel4_Normal : public TouchItemByOrderLevel4 {
 public:
  DESCRIBE(TouchItemByOrderLevel4_Normal, TouchItemByOrderLevel4, Required(trfMoves, trfHides, posEnds))

  static constexpr Vec3 kDropFrom{0.0f, 2.0f, 0.0f};  // world point every piece falls from
  static constexpr float kFallSpeed = 10.0f;          // units per second

  void OnTouch() override {
    if (!TakeTurn()) return;
    if (!trfMoves.empty()) {
      Ref<Transform> piece = trfMoves.front();
      const float end = posEnds.empty() ? kDropFrom.y : posEnds.front();
      if (piece) {
        piece->gameObject().SetActive(true);
        piece->SetPosition(kDropFrom);
        Tween(*piece).MoveY(end, (kDropFrom.y - end) / kFallSpeed).Ease(Ease::InQuad);
      }
      if (!trfHides.empty() && trfHides.front()) trfHides.front()->gameObject().SetActive(false);
      trfMoves.erase(trfMoves.begin());
      if (!trfHides.empty()) trfHides.erase(trfHides.begin());
      if (!posEnds.empty()) posEnds.erase(posEnds.begin());
      if (trfMoves.empty()) Finish();
    }
    level_link::PlayPut(nullptr);
  }

  std::vector<Ref<Transform>> trfMoves;  // the pieces that fall into the dish, in order
  std::vector<Ref<Transform>> trfHides;  // the pieces taken off the board, one per tap
  std::vector<float> posEnds;            // world y where each falling piece stops
};

}  // namespace oj
