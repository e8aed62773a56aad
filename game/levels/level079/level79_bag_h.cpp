#include "game/levels/level079/level79_bag_h.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level079/level79_drag_drop_one_to_many_target_h.h"

namespace oj {

void Level79_Bag_H::Start() {
  AfterReal(kEntranceDelay, [this] {
    Tween(transform()).MoveX(0, kSlideSeconds).Ease(Ease::OutBack);
    level_link::PlayClip(clipThrow);
  });
}

void Level79_Bag_H::OnPointerDown(const PointerEvent& /*e*/) {
  if (trfCloths.empty()) return;
  // Stops the slide where the bag stands; a slide still waiting for its second stays to come.
  KillTweens(transform());
  Tween(transform()).Scale(kBounceScale, kBounceSeconds).OnComplete([this] {
    Tween(transform()).Scale(1.0f, kBounceSeconds);
  });
  Ref<Transform> piece = trfCloths.front();
  trfCloths.erase(trfCloths.begin());
  if (trfCloths.empty()) {
    Tween(transform()).MoveX(kExitX, kSlideSeconds).Ease(Ease::InBack);
    level_link::PlayClip(clipThrow2);
  }
  if (piece) HandOut(*piece);
}

void Level79_Bag_H::HandOut(Transform& piece) {
  piece.SetParent(trfObjects.get(), true);
  level_link::PlayPut(nullptr);
  // The opening's world position is taken as a local one: the pieces' parent rests at the origin.
  piece.SetLocalPosition(trfCenter->position());
  piece.SetRotation(Quat{1, 0, 0, 0});
  GameObject& o = piece.gameObject();
  if (auto* sprite = o.GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
  if (auto* box = o.GetComponent<BoxCollider2D>()) box->SetEnabled(true);
  if (auto* item = o.GetComponent<Level79_DragDropOneToManyTarget_H>()) {
    Tween(piece).LocalMove(item->posBegin, kThrowSeconds);
    Tween(piece).LocalRotate({0, 0, item->rotateBegin}, kThrowSeconds);
    if (item->render) item->render->SetSortingOrder(item->resetLayerDrop);
  }
}

}  // namespace oj
