// A drag item that is a gate: placed on its target (once its requirement touch, if any, has been
// consumed) it unlocks other touches. It never reports itself done; a scene that counts it
// completes it some other way.
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/drag/drag_drop_any_target.h"

namespace oj {

class DragDropItem : public ItemGame {
 public:
  DESCRIBE(DragDropItem, ItemGame, Required(trfDrop, touch),
           Optional(sizeDrop, LayerDrop, LayerDrag, localPositionDrop, render, touchRequirment, touchActive, sprOn))

  static constexpr float kLiftSeconds = 0.1f;

  bool RectOverlaps(Vec2 origin1, Vec2 size1, Vec2 origin2, Vec2 size2) const {
    return DragDropAnyTarget::SquareOverlaps(origin1, size1.x, origin2, size2.x);
  }

  Ref<Transform> trfDrop;
  Vec2 sizeDrop{1, 1};  // only x is used: the target's side
  int LayerDrop = 0;
  int LayerDrag = 0;
  Vec2 localPositionDrop{0, 0};  // in the touch's parent space
  Ref<SpriteRenderer> render;
  Ref<TouchSpriteRenderer> touch;
  Ref<TouchSpriteRenderer> touchRequirment;           // must be consumed first, when set
  std::vector<Ref<TouchSpriteRenderer>> touchActive;  // enabled again once placed
  Ref<Transform> sprOn;                               // shown once placed

 protected:
  void Start() override {
    rotateBegin = ZDegrees(touch->myTransform().rotation());
    touch->eventOnMouseUp.Connect(this, &DragDropItem::OnUp);
    touch->eventOnMouseDrag.Connect(this, &DragDropItem::OnDrag);
    touch->eventOnMouseDown.Connect(this, &DragDropItem::OnDown);
  }

 private:
  void OnDown() {
    Transform& t = touch->myTransform();
    Tween(t).Scale(carry::kLiftScale, kLiftSeconds);
    Tween(t).Rotate({0, 0, 0}, kLiftSeconds);
    if (render) render->SetSortingOrder(LayerDrag);
  }
  void OnDrag() { carry::Follow(touch->myTransform(), carry::PointerWorld(*touch), true); }
  void OnUp() {
    Transform& t = touch->myTransform();
    Tween(t).Scale(1.0f, kLiftSeconds);
    bool met = !touchRequirment || !touchRequirment->enabled();
    if (!met || !RectOverlaps(Vec2(t.position()), touch->size(), Vec2(trfDrop->position()), sizeDrop)) {
      if (render) render->SetSortingOrder(0);
      Tween(t).Rotate({0, 0, rotateBegin}, kLiftSeconds);
      return;
    }
    if (sprOn) sprOn->gameObject().SetActive(true);
    touch->ActiveFalse();
    for (auto& a : touchActive)
      if (a) a->ActiveTrue();
    if (render) render->SetSortingOrder(LayerDrop);
    Tween(t).LocalMove({localPositionDrop.x, localPositionDrop.y, 0}, kLiftSeconds);
  }

  float rotateBegin = 0;  // degrees
};

}  // namespace oj
