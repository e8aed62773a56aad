#pragma once
// A drag item that goes to the first free slot of a list that its release overlaps, and stays
// where it was dropped otherwise. Its own test uses squares of the widths: the item's side is
// its touch's width, each slot's side is sizeDrop.x, and both grow from the pivots towards +x
// and +y, so a slot accepts the item within [slot - item side, slot + slot side] on each axis.
// Equal sides centre the accepted zone on the slot.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/drop/transform_target_drop.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class DragDropAnyTarget : public ItemGame {
 public:
  DESCRIBE(DragDropAnyTarget, ItemGame, Required(touch, listTransTargetDrops),
           Optional(clipPut, clipPick, listLocalPosDrops, sizeDrop, LayerDrag, render, sprOn, onDoneEvent, onFailEvent),
           Calls(UpdateReferences))

  static constexpr float kLiftSeconds = 0.1f;

  // The square test: item at `item` with side `a`, slot at `slot` with side `b`, bounds included.
  static bool SquareOverlaps(Vec2 item, float a, Vec2 slot, float b);
  bool RectOverlaps(Vec2 origin1, Vec2 size1, Vec2 origin2, Vec2 size2) const {
    return SquareOverlaps(origin1, size1.x, origin2, size2.x);
  }
  // Set-up helper: own renderer and touch, sizeDrop from the box collider, and the drop points
  // rebuilt from the slots' local positions.
  void UpdateReferences();

  std::shared_ptr<AudioClip> clipPut;
  std::shared_ptr<AudioClip> clipPick;
  std::vector<Ref<TransformTargetDrop>> listTransTargetDrops;
  std::vector<Vec2> listLocalPosDrops;  // where the item goes for each slot, in its parent's space
  Vec2 sizeDrop{1, 1};                  // only x is used: the slots' side
  int LayerDrag = 0;
  Ref<SpriteRenderer> render;
  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> sprOn;  // shown instead of the item once placed
  Event<> onDoneEvent;
  Event<> onFailEvent;

 protected:
  void Start() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();

  int sortingOrderBegin = 0;
  float rotateBegin = 0;  // degrees
};

}  // namespace oj
