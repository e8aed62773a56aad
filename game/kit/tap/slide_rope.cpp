// A counted item slid along one axis to the end of its track (a cord pulled down, a zip pulled
// across), optionally dragging a follower along a track of its own.
#include <algorithm>
#include <cmath>

#include "engine/core/reflect.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

OJ_ENUM(TypeDirectionMove, Horizontal = 0, Vertical = 1)

class SlideRope : public ItemGame {
 public:
  DESCRIBE(SlideRope, ItemGame, Required(touch),
           Optional(trfSecondaryObject, direction, directionSecondaryObject, minValue, maxValue,
                    minValueSecondaryObject, maxValueSecondaryObject, IsDeactive))

  static constexpr float kEndReach = 0.1f;  // units from maxValue that count as the end

  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfSecondaryObject;  // follows the slide
  TypeDirectionMove direction = TypeDirectionMove::Horizontal;
  TypeDirectionMove directionSecondaryObject = TypeDirectionMove::Horizontal;
  float minValue = 0, maxValue = 0;                                // world units: the track (either may be the larger)
  float minValueSecondaryObject = 0, maxValueSecondaryObject = 0;  // world units: the follower's track
  bool IsDeactive = false;                                         // hide the touch object at the end

 protected:
  void Start() override { touch->eventOnMouseDrag.Connect(this, &SlideRope::OnSlide); }

 private:
  void OnSlide() {
    Vec3 pointer = carry::PointerWorld(*touch);
    float v = direction == TypeDirectionMove::Vertical ? pointer.y : pointer.x;
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (std::abs(v - maxValue) < kEndReach) {
      touch->ActiveFalse();
      Done();
      touch->gameObject().SetActive(!IsDeactive);
    }
    Transform& t = touch->myTransform();
    Vec3 p = t.position();
    t.SetPosition(direction == TypeDirectionMove::Vertical ? Vec3{p.x, v, 0} : Vec3{v, p.y, 0});
    if (!trfSecondaryObject) return;
    float share = maxValue == minValue ? 1.0f : (v - minValue) / (maxValue - minValue);
    float m = minValueSecondaryObject + share * (maxValueSecondaryObject - minValueSecondaryObject);
    Vec3 q = trfSecondaryObject->position();
    trfSecondaryObject->SetPosition(directionSecondaryObject == TypeDirectionMove::Vertical ? Vec3{q.x, m, 0}
                                                                                            : Vec3{m, q.y, 0});
  }
};

}  // namespace oj
