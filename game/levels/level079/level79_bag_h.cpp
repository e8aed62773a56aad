/*
 * Brings one piece out of the bag: it is moved under trfObjects, placed at the opening, made
 * visible and touchable, then tweened to the rest pose stored on its own drag component.
 */
#include "game/levels/level079/level79_bag_h.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level079/level79_drag_drop_one_to_many_target_h.h"

namespace oj {

void Level79_Bag_H::HandOut(Transform& piece) {
  // The parent is set first because the local position below is measured from it.
  piece.SetParent(trfObjects.get(), true);
  level_link::PlayPut(nullptr);
  // The opening's world position is taken as a local one: the pieces' parent rests at the origin.
  piece.SetLocalPosition(trfCenter->position());
  piece.SetRotation(Quat{1, 0, 0, 0});
  GameObject& o = piece.gameObject();
  if (auto* sprite = o.GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
  if (auto* box = o.GetComponent<BoxCollider2D>()) box->SetEnabled(true);
  if (auto* item = o.GetComponent<Level79_DragDropOneToManyTarget_H>()) {
    // A piece without this component stays at the opening, as the rest pose is read from it.
    Tween(piece).LocalMove(item->posBegin, kThrowSeconds);
    Tween(piece).LocalRotate({0, 0, item->rotateBegin}, kThrowSeconds);
    if (item->render) item->render->SetSortingOrder(item->resetLayerDrop);
  }
}

}  // namespace oj
