#pragma once
// The draggable of the step kit and the base of all its variants. It belongs to one step and
// sits on the pointer while dragged; released over a slot of the current step it snaps in and
// the slot tells its step. Released elsewhere during its own step it goes back to where it
// started. A draggable of another step can be dragged but does nothing on release; pressing it
// shows the angry face, and releasing it can be a wrong move.
//
// Unlike the kit's touch sources, step-kit components take the engine's pointer and trigger
// callbacks directly and do not wait for frozen play or open dialogs.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_handler_2d.h"
#include "engine/render/camera.h"

namespace oj {

class ItemDrop_Jorv;

class ItemDrag_Jorv : public Behaviour, public PointerHandler, public ContactHandler2D {
 public:
  DESCRIBE(ItemDrag_Jorv, Behaviour,
           Optional(ObjOnTouch, ObjOnTouchs, ObjOffTouch, ObjOffTouchs, isLoopSoundDrag, _clipDrag, _clipDone,
                    _clipDones, _clipErrors),
           Calls(OnCipDone, OnClipError, ClipDragOff, Error))

  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kDragSoundEvery = 2.0f;  // units of travel between drag sounds

  // Called at scene start, before the drag sound's start point is taken.
  virtual void OnStart();
  // The sequencer switches every step off at start: the collider is only looked up here.
  virtual void OffActive();
  // Its step became current: the collider is switched on.
  virtual void OnActive();
  virtual void OnDrag();
  virtual void OnDrop();
  virtual void OnTrigger(Collider2D& other);
  virtual void OnExitTrigger(Collider2D& other);

  // A hook for variants and level drags when they finish; it does nothing here.
  void OnCipDone() {}
  void OnClipError() {}
  void ClipDrag(bool isLoop);
  void ClipDragOff();
  void Init(int stepIndex) { index = stepIndex; }
  // The wrong-step penalty, run on every release.
  void Error();

  // Whether this draggable's step is the current one.
  bool InOwnStep() const;
  // The holding pointer's world point through `cam`, z 0.
  Vec3 PointerWorld() const;
  // z just in front of the camera, where a held draggable sits.
  float HeldZ() const;
  // Follows the pointer on x and y at HeldZ.
  void FollowPointer();
  // The touch-state objects as while dragged (on) or as at rest (off).
  void TouchState(bool dragging);

  Ref<Collider2D> col;
  Ref<Camera> cam;      // the level camera, taken at start
  Vec3 point{0, 0, 0};  // local position at start: where it returns
  bool isDone = false;
  bool isMove = false;               // dragged since the last press
  Ref<ItemDrop_Jorv> itemDrop_Jorv;  // the slot whose trigger it is inside
  int index = 0;                     // its step, written by ItemStep::Init
  Ref<GameObject> ObjOnTouch;        // shown while dragged
  std::vector<Ref<GameObject>> ObjOnTouchs;
  Ref<GameObject> ObjOffTouch;  // hidden while dragged
  std::vector<Ref<GameObject>> ObjOffTouchs;
  bool isLoopSoundDrag = false;  // a looping drag sound instead of one per 2 units
  std::shared_ptr<AudioClip> _clipDrag;
  std::shared_ptr<AudioClip> _clipDone;  // the variants' success sound
  std::vector<std::shared_ptr<AudioClip>> _clipDones;
  std::vector<std::shared_ptr<AudioClip>> _clipErrors;
  Vec3 _pointStart{0, 0, 0};  // world position where the drag sound last played

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 protected:
  void Awake() override;
  void Start() override;
  // Fetches the collider when it is missing (a hidden object may not have woken yet).
  Collider2D* Col();
  // The base return: local position back to `point`, touch-state objects at rest.
  void ReturnHome();
  // At the first drag of a carry (not yet moving) it stands upright and grows to the lift size;
  // SetDown turns it back to `degrees` about z at its own size. Both over `seconds`.
  void LiftUpright(float seconds);
  void SetDown(float degrees, float seconds);

  Vec2 pointerScreen_{0, 0};
};

}  // namespace oj
