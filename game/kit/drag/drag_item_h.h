#pragma once
// The drag item of the later levels: an object with its own press, drag and release that is
// carried onto a drop target and placed there. Every member runs the same steps; a member states
// only its values (targets, distances, orders, clips) and, where its level departs from the
// steps, the knobs below or an override of the hooks.
//
//   press    grows to 1.1 over `pressSeconds`, straightens over 0.2 s, takes `LayerDrag` (and the
//            "Item" layer with `itemLayer`), plays `clipPick` (else the random pick sound); the
//            lifted variant jumps 1 up at once; `takeDepth` brings it in front of every earlier pick
//   drag     every drag event moves it 0.9 of the way (carry.h) to the pointer (1 above it when lifted), on
//            x and y, and on z towards 0 unless `keepZ`
//   release  shrinks back over `pressSeconds`, plays `clipPut` (else the random put sound), tests
//            the targets in list order, skipping those that hold an item: the first in range
//            takes it (a member with a test of another kind overrides TestRelease)
//   hit      takes `LayerDrop`, moves over `placeSeconds` to the target (its world position, or its
//            local one with `isNewCheck`), is consumed as `consume` says and, when `reportDone`,
//            counts; with ColliderOnArrival the collider goes off only once the move has ended, and
//            until then the item may be picked up again
//   miss     turns back to its start angle over 0.2 s, restores its start order and goes home
//            over 0.2 s, unless `miss` is StayWhereReleased
//
// With `zoneDrop` the release is measured once against `trfDrop`, the centre of a drop zone,
// and a hit takes the first free target of the list wherever it lies in the zone; without a
// zone the item stays where it was let go, still on `LayerDrag`.
//
// Members driven by a touch source name it in `touch`; members without one take the engine's
// pointer callbacks on their own collider, and with `ignoreWhileFrozen` drop them while play is
// frozen or a dialog is open, as a touch source does: a release dropped after a press that went
// through is held and taken when play goes on, so the item does not stay lifted.
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/drop/transform_target_drop.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Collider2D;

OJ_ENUM(DragHitShape, Box, Round)
OJ_ENUM(DragMiss, GoHome, StayWhereReleased)
OJ_ENUM(DragConsume, Touch, Collider, ColliderOnArrival, Object, Nothing)

class DragItem_H : public ItemGame, public PointerHandler {
 public:
  DESCRIBE(DragItem_H, ItemGame,
           Optional(touch, render, col, clipPick, clipPut, LayerDrag, LayerDrop, trfDrop, trfDrops, distanceX,
                    distanceY, distance, hitShape, miss, consume, isNewCheck, lifted, keepZ, takeDepth, itemLayer,
                    pickFallback, localRotation, localHitTest, reportDone, ignoreWhileFrozen, pressSeconds, zoneDrop,
                    placeSeconds, bakedRest, posBegin, rotateBegin, resetLayerDrop))

  static constexpr float kMoveSeconds = 0.2f;  // straightening, turning back, going home
  static constexpr Vec3 kLift{0, 1, 0};        // the lifted variant's rise above the pointer
  static constexpr const char* kItemLayer = "Item";

  // The state of the item.
  bool held() const { return held_; }
  bool placed() const { return placed_; }
  // The target that took the item, or null.
  Transform* placedOn() const { return placedOn_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  Ref<TouchSpriteRenderer> touch;  // the touch source; none: the item's own collider takes the pointer
  Ref<SpriteRenderer> render;      // the sprite whose order (and layer) change
  Ref<Collider2D> col;             // switched off when placed, with consume Collider or ColliderOnArrival
  std::shared_ptr<AudioClip> clipPick;
  std::shared_ptr<AudioClip> clipPut;
  int LayerDrag = 0;                               // sorting order while held
  int LayerDrop = 0;                               // sorting order once placed
  Ref<Transform> trfDrop;                          // the one target
  std::vector<Ref<TransformTargetDrop>> trfDrops;  // or several, tried in order, each with its has-item flag
  float distanceX = 0.5f;                          // box test: half-width, units
  float distanceY = 0.5f;                          // box test: half-height, units
  float distance = 0.5f;                           // round test: radius, units
  DragHitShape hitShape = DragHitShape::Box;
  DragMiss miss = DragMiss::GoHome;
  DragConsume consume = DragConsume::Touch;
  bool isNewCheck = false;        // place at the target's local position instead of its world one
  bool lifted = false;            // held 1 unit above the pointer
  bool keepZ = false;             // drag leaves z alone instead of drawing it to 0
  bool takeDepth = false;         // a press brings the item in front of every earlier pick
  bool itemLayer = true;          // a press moves the sprite to the "Item" layer
  bool pickFallback = true;       // without clips, play the random pick and put sounds
  bool localRotation = false;     // the start angle is the local z angle instead of the world one
  bool localHitTest = false;      // the hit test compares local positions instead of world ones
  bool reportDone = true;         // a placed item counts for the level
  bool ignoreWhileFrozen = true;  // pointer members: no input while play is frozen or a dialog is open
  float pressSeconds = 0.1f;      // scale up on press and back on release
  bool zoneDrop = false;          // test against trfDrop as a zone; a hit takes the first free target
  // The move onto the target after a hit, seconds.
  float placeSeconds = kMoveSeconds;

  // The rest pose: taken at start, or, with `bakedRest`, stored with the scene (BakeRest fills
  // it from the item's placement) and never taken at run time.
  bool bakedRest = false;
  Vec3 posBegin{0, 0, 0};  // home, local
  float rotateBegin = 0;   // degrees in [0, 360)
  int resetLayerDrop = 0;  // the sprite's order, restored on a miss

  // Stores the rest pose from the carried object's placement: its local position, the z angle of
  // its local rotation and the sprite's order.
  void BakeRest();

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // The steps; members override to add to them and call the base.
  virtual void OnDown();
  virtual void OnDrag();
  virtual void OnUp();
  // What a release decides once the item has shrunk back and made its sound: by default the
  // target test, then the hit or the miss.
  virtual void TestRelease();
  // After a hit has placed the item on `target` (index into the target list, -1 for trfDrop).
  virtual void OnPlaced(Transform& /*target*/, int /*index*/) {}
  // After a miss.
  virtual void OnMissed() {}
  // Whether a press may pick the item up now (a member's own gate).
  virtual bool CanPick() const { return true; }
  // Whether a target in range may take the item now (a member's gate on the target).
  virtual bool Accepts(const Transform& /*target*/) const { return true; }
  // Where the placing move ends, in the carried object's parent: the target's world position,
  // or its local one with `isNewCheck`; a member that rests its item elsewhere overrides it.
  virtual Vec3 PlacePoint(const Transform& target) const;
  // When the placing move has ended.
  virtual void OnSettled() {}
  // The targets, in the order they are tried; members that keep their own list override.
  virtual std::span<Ref<TransformTargetDrop>> Targets() { return trfDrops; }
  // Takes the placed item out of play, as `consume` says; members with their own way override.
  virtual void Consume();

  // The object that moves: the touch source's, else this one.
  Transform& Carried();
  // The pointer's world point (z 0) at its last event.
  Vec3 PointerWorld() const;
  // The first free target in range and its index in Targets() (-1 for trfDrop); false for a miss.
  bool FindTarget(Transform*& target, int& index);
  void Place(Transform& target, int index);
  void Miss();

 private:
  Vec2 TestPoint(const Transform& t) const;
  bool InRange(const Transform& item, const Transform& target) const;
  bool Frozen() const;
  void TakeHeldRelease();

  bool held_ = false;
  bool releaseHeld_ = false;  // a release dropped under a freeze, owed once play goes on
  bool placed_ = false;
  Transform* placedOn_ = nullptr;
  Vec2 pointerScreen_{0, 0};
};

}  // namespace oj
