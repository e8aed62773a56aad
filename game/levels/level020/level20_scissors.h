#pragma once
// The garden's scissors: dropped with their blades on an overgrown sprig, once both worms are
// gone, they snip it off in a second-long cut with falling leaves; the last sprig finishes them.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/kit/touch/touch_tool.h"

namespace oj {

// A touch tool whose gate is the two worms (touchRequirment): used before both are gone, it costs
// a life.
class Level20_Scissors : public TouchTool {
 public:
  DESCRIBE(Level20_Scissors, TouchTool, Required(trfCenter, trfScissor, trfScissorAnim, trfLeaf),
           Optional(trfBrushs, render1, render2))

  Level20_Scissors() {
    wrongMove = WrongMoveReaction::ReduceLive;
    praise = false;
  }

  static constexpr float kReach = 1.0f;       // units on x and on y from the blades to a sprig
  static constexpr float kCutSeconds = 1.0f;  // real seconds a cut takes
  static constexpr int kOrderHeld = 5, kOrderRest = 1;

  // Every sprig has been cut (the last one at least started): the tap may be opened.
  bool AllCut() const { return trfBrushs.empty(); }

  Ref<Transform> trfCenter;               // the cutting point, between the blade tips
  Ref<Transform> trfScissor;              // the scissors' picture, hidden during a cut
  Ref<Transform> trfScissorAnim;          // the snipping scissors shown at the sprig
  Ref<Transform> trfLeaf;                 // falling leaves shown at the sprig
  std::vector<Ref<Transform>> trfBrushs;  // sprigs still to cut, tested in this order
  Ref<SpriteRenderer> render1;            // the scissors' two renderers: order 5 while held, 1 after
  Ref<SpriteRenderer> render2;

 protected:
  void OnPressed() override;
  void OnReleased() override;
  // A release on a sprig cuts it; the cut of the last one finishes the scissors.
  bool FinishTest() override;
  void OnFinished() override { Done(); }

 private:
  void SetOrder(int order);
};

}  // namespace oj
