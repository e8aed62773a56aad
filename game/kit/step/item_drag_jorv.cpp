/*
 * Turns pointer and trigger callbacks into a carry. Each pointer event stores its screen position
 * first, then a drag or release goes on to the virtual OnDrag or OnDrop, which variants override
 * while sounds and the wrong-step check stay here. Trigger callbacks remember the slot underneath,
 * and OnDrop hands the item to it. isMove marks a carry in progress, and isDone ends dragging,
 * slot tracking and penalties.
 */
#include "game/kit/step/item_drag_jorv.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/item/level_link.h"
#include "game/kit/step/item_drop_jorv.h"
#include "game/kit/step/step_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/sound_manager.h"

namespace oj {

void ItemDrag_Jorv::Awake() { Col(); }

void ItemDrag_Jorv::Start() {
  OnStart();
  // Read after OnStart, so a variant that repositions itself there is measured from its new place.
  _pointStart = position();
}

Collider2D* ItemDrag_Jorv::Col() {
  // Looked up once and kept; the result can be null, so callers test it.
  if (!col) col = gameObject().GetComponent<Collider2D>();
  return col.get();
}

void ItemDrag_Jorv::OnStart() {
  if (LevelControl::Instance && LevelControl::Instance->cam) {
    cam = LevelControl::Instance->cam;
  } else {
    cam = level_link::LevelCamera();
  }
  // Local, because ReturnHome tweens in local space: the item still finds its place if its parent
  // has moved.
  point = localPosition();
  isDone = false;
  isMove = false;
}

void ItemDrag_Jorv::OffActive() { Col(); }

void ItemDrag_Jorv::OnActive() {
  if (Collider2D* c = Col()) c->SetEnabled(true);
}

bool ItemDrag_Jorv::InOwnStep() const { return index == StepManager::index; }

Vec3 ItemDrag_Jorv::PointerWorld() const {
  if (cam) return cam->ScreenToWorldPoint(pointerScreen_);
  return level_link::ScreenToWorld(pointerScreen_);
}

float ItemDrag_Jorv::HeldZ() const {
  Camera* c = cam ? cam.get() : level_link::LevelCamera();
  // With the camera at z -10 the item is held at -9; with no camera it is held at 0.
  return c ? c->transform().position().z + 1 : 0;
}

void ItemDrag_Jorv::FollowPointer() {
  Vec3 p = PointerWorld();
  SetPosition({p.x, p.y, HeldZ()});
}

void ItemDrag_Jorv::TouchState(bool dragging) {
  if (ObjOnTouch) ObjOnTouch->SetActive(dragging);
  if (ObjOffTouch) ObjOffTouch->SetActive(!dragging);
  for (auto& o : ObjOnTouchs)
    if (o) o->SetActive(dragging);
  for (auto& o : ObjOffTouchs)
    if (o) o->SetActive(!dragging);
}

void ItemDrag_Jorv::ReturnHome() {
  Tween(transform()).LocalMove(point, kReturnSeconds);
  TouchState(false);
}

void ItemDrag_Jorv::OnDrag() {
  if (isDone) return;
  TouchState(true);
  FollowPointer();
  isMove = true;
}

void ItemDrag_Jorv::OnDrop() {
  if (!isMove) return;
  isMove = false;
  if (isDone || !InOwnStep()) return;
  ItemDrop_Jorv* slot = itemDrop_Jorv.get();
  // An already filled slot counts as no slot.
  if (!slot || slot->isDone) {
    ReturnHome();
    return;
  }
  // Set before the collider goes off and the slot takes over, so a trigger exit during the snap
  // cannot clear itemDrop_Jorv.
  isDone = true;
  if (Collider2D* c = Col()) c->SetEnabled(false);
  slot->SetItem(this);
  slot->GetItem(this);
}

void ItemDrag_Jorv::OnTrigger(Collider2D& other) {
  if (isDone) return;
  if (auto* slot = other.gameObject().GetComponent<ItemDrop_Jorv>()) itemDrop_Jorv = slot;
}

void ItemDrag_Jorv::OnExitTrigger(Collider2D&) {
  if (!isDone) itemDrop_Jorv = nullptr;
}

void ItemDrag_Jorv::ClipDrag(bool isLoop) {
  if (!_clipDrag || !SoundManager::Instance) return;
  if (isLoop) {
    SoundManager::Instance->OnLoopAudio(_clipDrag, true);
    return;
  }
  // Straight-line distance from the last sound, not path length: circling within 2 units stays
  // silent.
  if (glm::distance(position(), _pointStart) > kDragSoundEvery) {
    _pointStart = position();
    SoundManager::Instance->OnLoopAudio(_clipDrag, false);
  }
}

void ItemDrag_Jorv::ClipDragOff() {
  if (_clipDrag && SoundManager::Instance) SoundManager::Instance->OffLoopAudio();
}

void ItemDrag_Jorv::Error() {
  if (isDone || InOwnStep()) return;
  // No penalty while the emoji object is already active, or when there is none.
  if (!EmojiControl::Instance || EmojiControl::Instance->gameObject().activeInHierarchy()) return;
  level_link::WrongMove();
}

void ItemDrag_Jorv::OnPointerDown(const PointerEvent& e) {
  pointerScreen_ = e.screen;
  if (EmojiControl::Instance && StepManager::isEmoji && !InOwnStep()) EmojiControl::Instance->OnAngry();
  if (isLoopSoundDrag) ClipDrag(true);
  level_link::PlayPick(nullptr);
}

void ItemDrag_Jorv::OnPointerDrag(const PointerEvent& e) {
  pointerScreen_ = e.screen;
  if (!isLoopSoundDrag) ClipDrag(false);
  OnDrag();
}

void ItemDrag_Jorv::OnPointerUp(const PointerEvent& e) {
  pointerScreen_ = e.screen;
  ClipDragOff();
  level_link::PlayPut(nullptr);
  // Runs before OnDrop, so the release is judged before the drop changes any state.
  Error();
  OnDrop();
}

void ItemDrag_Jorv::OnTriggerEnter2D(Collider2D& other) {
  if (InOwnStep()) OnTrigger(other);
}

void ItemDrag_Jorv::OnTriggerExit2D(Collider2D& other) {
  if (InOwnStep()) OnExitTrigger(other);
}

void ItemDrag_Jorv::LiftUpright(float seconds) {
  // Call this before the base OnDrag, which sets isMove; afterwards it would do nothing.
  if (isMove) return;
  Tween(transform()).LocalRotate({0, 0, 0}, seconds);
  Tween(transform()).Scale(carry::kLiftScale, seconds);
}

void ItemDrag_Jorv::SetDown(float degrees, float seconds) {
  Tween(transform()).LocalRotate({0, 0, degrees}, seconds);
  Tween(transform()).Scale(1.0f, seconds);
}

}  // namespace oj
