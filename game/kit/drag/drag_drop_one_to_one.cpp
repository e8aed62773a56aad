// A drag item with one target and a distance window on each axis. Once placed its collider is
// switched off; its touch stays enabled, so no phase hears of it.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class DragDropOneToOne : public ItemGame {
 public:
  DESCRIBE(DragDropOneToOne, ItemGame, Required(trfDrop, touch),
           Optional(clipPut, clipPick, LayerDrop, LayerDrag, render, col, distanceX, distanceY, isNewCheck))

  static constexpr float kScaleSeconds = 0.1f;
  static constexpr float kTurnSeconds = 0.2f;

  std::shared_ptr<AudioClip> clipPut;
  std::shared_ptr<AudioClip> clipPick;
  Ref<Transform> trfDrop;
  int LayerDrop = 0;
  int LayerDrag = 0;
  Ref<SpriteRenderer> render;
  Ref<TouchSpriteRenderer> touch;
  Ref<Collider2D> col;      // the item's input collider, off once placed
  float distanceX = 1;      // world units, inclusive
  float distanceY = 1;      // world units, inclusive
  bool isNewCheck = false;  // go to the target's local position (else its world position, read as local)

 protected:
  void Start() override {
    rotateBegin = ZDegrees(rotation());
    resetLayerDrop = render ? render->sortingOrder : 0;
    touch->eventOnMouseUp.Connect(this, &DragDropOneToOne::OnUp);
    touch->eventOnMouseDrag.Connect(this, &DragDropOneToOne::OnDrag);
    touch->eventOnMouseDown.Connect(this, &DragDropOneToOne::OnDown);
  }

 private:
  Quat rotation() const { return transform().rotation(); }
  void OnDown() {
    Tween(transform()).Scale(carry::kLiftScale, kScaleSeconds);
    Tween(transform()).Rotate({0, 0, 0}, kTurnSeconds);
    level_link::PlayPick(clipPick);
    if (render) {
      render->SetSortingLayerName("Item");
      render->SetSortingOrder(LayerDrag);
    }
  }
  void OnDrag() { carry::Follow(transform(), carry::PointerWorld(*touch), true); }
  void OnUp() {
    Tween(transform()).Scale(1.0f, kScaleSeconds);
    level_link::PlayPut(clipPut);
    Vec3 p = position(), target = trfDrop->position();
    if (std::abs(p.x - target.x) <= distanceX && std::abs(p.y - target.y) <= distanceY) {
      Vec3 to = isNewCheck ? trfDrop->localPosition() : target;
      if (render) render->SetSortingOrder(LayerDrop);
      Tween(transform()).LocalMove(to, kTurnSeconds);
      Done();
      if (col) col->SetEnabled(false);
      return;
    }
    Tween(transform()).Rotate({0, 0, rotateBegin}, kTurnSeconds);
    if (render) render->SetSortingOrder(resetLayerDrop);
  }

  float rotateBegin = 0;  // degrees
  int resetLayerDrop = 0;
};

}  // namespace oj
