#pragma once
// Base of the drag-and-drop family. Pressed, an item lifts (grows, straightens and comes to the
// front); dragged, it follows the pointer; released, it is tested against its one drop target
// and takes one of the two outcomes each concrete item defines: placed (OnUpTrue) or not
// (OnUpFalse).
//
// Drop boxes grow from the pivots towards +x and +y: the item's box runs from its position to
// position + touch size, the target's from its position to position + sizeDrop + offsetDrop.
// A scene that wants the accepted zone centred on what the target draws says so instead: with
// `dropZone` (half-size, units) set, the item is accepted when its pivot lies within dropZone of
// the centre of the target's drawn sprite on each axis, whatever the touch size (validation
// refuses a centred zone on a target that draws nothing).
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class IDragDropItem : public ItemGame {
 public:
  DESCRIBE(IDragDropItem, ItemGame, Required(touch),
           Optional(clipPut, clipPick, trfDrop, sizeDrop, offsetDrop, LayerDrop, LayerDrag, localPositionDrop, render,
                    IsDeactive, IsMoveBegin, dropZone),
           Calls(UpdateReferences, UpdateLocalPositionDrop, RandomRotate))

  static constexpr float kLiftSeconds = 0.2f;  // scale, straighten and settle
  static constexpr float kMinDropSide = 1.0f;  // units

  virtual void OnDown();
  virtual void OnDrag();
  virtual void OnUp();
  virtual void OnUpTrue() = 0;
  virtual void OnUpFalse() = 0;

  TouchSpriteRenderer* GetTouch() const { return touch.get(); }
  Vec3 GetLocalPositionDrop() const { return localPositionDrop; }

  // Set-up helpers for authoring a scene; nothing in play calls them.
  void UpdateReferences();
  void UpdateLocalPositionDrop();
  void RandomRotate();

  std::shared_ptr<AudioClip> clipPut;   // release with a target; empty: the random put sound
  std::shared_ptr<AudioClip> clipPick;  // press; empty: the random pick sound
  Ref<Transform> trfDrop;               // the drop target; without one a release does nothing
  Vec2 sizeDrop{1, 1};                  // the target's box, raised to at least 1 on each axis
  Vec2 offsetDrop{0, 0};                // added to the far corner of the target's box
  Vec2 dropZone{0, 0};                  // half-size of a zone centred on the target's sprite; 0: the boxes
  int LayerDrop = 0;                    // sorting order once placed
  int LayerDrag = 0;                    // sorting order while held
  Vec3 localPositionDrop{0, 0, 0};      // where a placed item goes, in the touch's parent space
  Ref<SpriteRenderer> render;           // the sprite whose order and layer change
  Ref<TouchSpriteRenderer> touch;       // what moves, scales and rotates
  bool IsDeactive = false;              // hide the touch object once placed
  bool IsMoveBegin = false;             // go back home after a failed drop
  float rotateBegin = 0;                // degrees, the touch's world z angle at start
  Vec2 posBegin{0, 0};                  // the item's local x and y at start (home)

 protected:
  // Refuses a centred zone on a target that draws nothing, when the scene loads.
  void Awake() override;
  // The base start step: takes rotateBegin and raises sizeDrop.
  void Start() override;
  // The standard start of concrete items: the base step, then OnDown, OnDrag and OnUp on the
  // touch's press, drag and release, then (unless told not to) the home position.
  void StartAndSubscribe(bool recordHome = true);

  // The release test: the centred zone when dropZone is set, else the two boxes.
  bool DropHits(const Transform& item, const Transform& target) const;
  // The centre of what `target` draws (its sprite's bounds), else its position.
  static Vec2 DrawnCentre(const Transform& target);
  // The inclusive test of the two boxes described above.
  bool RectOverlaps(Vec2 origin1, Vec2 size1, Vec2 origin2, Vec2 size2) const;

  // Pieces of the outcomes that the variants combine.
  void SetOrder(int order);
  void MoveToDrop(float seconds = kLiftSeconds);
  void Consume();
  // The touch object shown unless IsDeactive is set.
  void ApplyActivity();
  void RotateBack(float seconds = kLiftSeconds);
  void MoveHome(float seconds = kLiftSeconds);
  // Order 0, rotate back and, with IsMoveBegin, home.
  void StandardReturn();
  // Order, move, consume, activity, Done.
  void StandardPlacement();
  // A drop made before its requirement is met is refused: the item goes back (OnUpFalse) and
  // a life is lost. True when it refused.
  bool RefuseEarlyDrop(bool requirementMet);
  // A requirement is met once its touch has been consumed.
  static bool Consumed(const Ref<TouchSpriteRenderer>& t) { return !t || !t->enabled(); }
  static bool AllConsumed(const std::vector<Ref<TouchSpriteRenderer>>& touches) {
    for (auto& t : touches)
      if (!Consumed(t)) return false;
    return true;
  }
  static void Show(const Ref<Transform>& t, bool on) {
    if (t) t->gameObject().SetActive(on);
  }
};

}  // namespace oj
