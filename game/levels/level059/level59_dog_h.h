#pragma once
// A dog to be shooed away. Picked up, it follows the finger as any drag item does; let go in
// the middle of a quick stroke, it leaps off the screen towards the side the stroke was heading
// and counts at once. Let go any slower and it trots back to where it lay.
//
// The speed is the finger's step between the last two drag events, in units, so a sweep that
// stops before the finger lifts is a slow release. A stroke that does not head right (straight
// up or down included) sends the dog left. The leap's height is the dog's own height plus one
// unit, so a dog let go below y -1 dives along a downward arc instead.
#include "game/kit/drag/drag_item_h.h"

namespace oj {

class Level59_Dog_H : public DragItem_H {
 public:
  DESCRIBE(Level59_Dog_H, DragItem_H)

  static constexpr float kFlingStep = 0.05f;    // units the finger must move in the last drag event
  static constexpr float kLeapX = 20.0f;        // world x the dog leaps to, either side
  static constexpr float kLeapSeconds = 1.0f;   // length of the leap
  static constexpr float kLeapHeadroom = 1.0f;  // the arc's height above the dog's own y
  static constexpr float kPressSeconds = 0.2f;  // growing on the press, shrinking on the release

  Level59_Dog_H() {
    pressSeconds = kPressSeconds;
    keepZ = true;
  }

  // The finger's step between the last two events (units), and the side it was heading.
  float velocity = 0;
  int direction = -1;  // +1 only when the last step went right
  // The finger's world point at the last event, at the dog's z.
  Vec3 oldPos{0, 0, 0};

 protected:
  void Start() override;
  void OnDown() override;
  void OnDrag() override;
  void TestRelease() override;

 private:
  Vec3 PointerAtDogDepth();
};

}  // namespace oj
