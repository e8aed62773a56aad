// A window pane lying on the patio. Carried into a free place of the window it is nailed in: the
// hammer strikes with this pane's knock, the place shows the fixed pane and this one goes.
// Dropped anywhere else it stays where it lands.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level040/level40_hammer.h"
#include "game/levels/level040/level40_multi_position.h"

namespace oj {

class Level40_Windown : public ItemGame {
 public:
  DESCRIBE(Level40_Windown, ItemGame, Required(touch, multiPosition), Optional(clipPut, clipPick, clip, ClickEvent))

  static constexpr int kOrderHeld = 2;  // sorting order while carried
  static constexpr int kOrderDown = 0;

  std::shared_ptr<AudioClip> clipPut;   // else the random put sound
  std::shared_ptr<AudioClip> clipPick;  // else the random pick sound
  Ref<TouchSpriteRenderer> touch;
  Ref<Level40_MultiPosition> multiPosition;
  std::shared_ptr<AudioClip> clip;  // the hammer's knock for this pane
  Event<> ClickEvent;               // the pane is fixed

 protected:
  void Start() override {
    render = gameObject().GetComponent<SpriteRenderer>();
    const Vec3 p = localPosition();
    posBegin = {p.x, p.y};
    carry::Wire(
        *this, *touch, &clipPick, [this] { OnUp(); },
        [this] {
          if (render) render->sortingOrder = kOrderHeld;
        });
  }

 private:
  void OnUp() {
    if (render) render->sortingOrder = kOrderDown;
    carry::Settle(*this, touch->myTransform());
    level_link::PlayPut(clipPut);
    if (!multiPosition->Check(touch->myTransform().position())) return;
    if (Level40_Hammer::Instance) Level40_Hammer::Instance->animEvent->SetClip(clip);
    touch->ActiveFalse();
    ClickEvent.Invoke();
    Done();
    gameObject().SetActive(false);
  }

  SpriteRenderer* render = nullptr;  // the pane's own sprite
  Vec2 posBegin{0, 0};               // local, at start
};

}  // namespace oj
