#pragma once
// The kitchen's four phases on one strip: when every listed task of a phase is done, the next
// phase slides in to the middle while the finished one slides out to the right and is hidden.
// The first change also warms the camera's background to the washing phase's colour.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/camera.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level35_AllPhase : public Behaviour {
 public:
  DESCRIBE(Level35_AllPhase, Behaviour, Required(trfPhase1, trfPhase2, trfPhase3, trfPhase4),
           Optional(touchPhase1, touchPhase2, touchPhase3, cam, colPhase2), Calls(EndPhase1, EndPhase2, EndPhase3))

  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kAwayX = 14.5f;  // world x a finished phase leaves for

  // A task of phase 1, 2 or 3 is done; the phase's last one brings the next phase in.
  void EndPhase1(Ref<TouchSpriteRenderer> touch);
  void EndPhase2(Ref<TouchSpriteRenderer> touch);
  void EndPhase3(Ref<TouchSpriteRenderer> touch);

  Ref<Transform> trfPhase1, trfPhase2, trfPhase3, trfPhase4;
  // The open tasks of phases 1 to 3.
  std::vector<Ref<TouchSpriteRenderer>> touchPhase1, touchPhase2, touchPhase3;
  Ref<Camera> cam;                          // the level camera
  Color colPhase2{0.96f, 0.91f, 0.84f, 1};  // the background of phase 2 on

 private:
  // Ticks `touch` off `tasks`; the last one slides `next` in and `done` out.
  void End(std::vector<Ref<TouchSpriteRenderer>>& tasks, const Ref<TouchSpriteRenderer>& touch, Transform& done,
           Transform& next, bool first);
};

}  // namespace oj
