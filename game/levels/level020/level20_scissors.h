#pragma once
// The garden's scissors: dropped with their blades on an overgrown sprig, once both worms are
// gone, they snip it off in a second-long cut with falling leaves; the last sprig finishes them.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level20_Scissors : public ItemGame {
 public:
  DESCRIBE(Level20_Scissors, ItemGame,
           Required(touch, trfCenter, trfScissor, trfScissorAnim, trfLeaf, touchWorm1, touchWorm2),
           Optional(trfBrushs, render1, render2))

  static constexpr float kReach = 1.0f;       // units on x and on y from the blades to a sprig
  static constexpr float kCutSeconds = 1.0f;  // real seconds a cut takes
  static constexpr float kHomeSeconds = 0.2f;
  static constexpr float kLiftScale = 1.1f;
  static constexpr int kOrderHeld = 5, kOrderRest = 1;

  // Every sprig has been cut (the last one at least started): the tap may be opened.
  bool AllCut() const { return trfBrushs.empty(); }

  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfCenter;               // the cutting point, between the blade tips
  Ref<Transform> trfScissor;              // the scissors' picture, hidden during a cut
  Ref<Transform> trfScissorAnim;          // the snipping scissors shown at the sprig
  Ref<Transform> trfLeaf;                 // falling leaves shown at the sprig
  std::vector<Ref<Transform>> trfBrushs;  // sprigs still to cut, tested in this order
  Ref<TouchSpriteRenderer> touchWorm1;
  Ref<TouchSpriteRenderer> touchWorm2;
  Ref<SpriteRenderer> render1;  // the scissors' two renderers: order 5 while held, 1 after
  Ref<SpriteRenderer> render2;
  Vec2 posBegin{0, 0};  // local x and y at start

 protected:
  void Start() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
  void SetOrder(int order);
};

}  // namespace oj
