// Something lying in the garden that has no part in the chores: picking it up and letting go
// always counts as a wrong move, and it goes back where it was.
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level20_ReduceLive : public ItemGame {
 public:
  DESCRIBE(Level20_ReduceLive, ItemGame, Required(touch), Optional(render))

  static constexpr float kHomeSeconds = 0.2f;
  static constexpr float kLiftScale = 1.1f;
  static constexpr int kOrderHeld = 5, kOrderRest = 1;

  Ref<TouchSpriteRenderer> touch;
  Ref<SpriteRenderer> render;  // order 5 while held, 1 after
  Vec2 posBegin{0, 0};         // local x and y at start

 protected:
  void Start() override {
    posBegin = Vec2(localPosition());
    touch->eventOnMouseDown.Connect(this, [this] {
      if (render) render->SetSortingOrder(kOrderHeld);
      Tween(transform()).Scale(kLiftScale, kHomeSeconds);
      level_link::PlayPick(nullptr);
    });
    touch->eventOnMouseDrag.Connect(this, [this] { carry::Follow(transform(), carry::PointerWorld(*touch)); });
    touch->eventOnMouseUp.Connect(this, [this] {
      Tween(transform()).Scale(1.0f, kHomeSeconds);
      Tween(transform()).LocalMove({posBegin.x, posBegin.y, 0}, kHomeSeconds);
      OnReduceLive();
      if (render) render->SetSortingOrder(kOrderRest);
    });
  }
};

}  // namespace oj
