/*
 * Moves a hand-dragged piece with the pointer and, on release, tweens it back to the local
 * position stored in Start. Placement is tested only in IsDone, which none of the pointer handlers
 * calls.
 */
#include "game/kit/step/item_targert_jorv.h"

#include "engine/tween/tween.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/item/level_link.h"
#include "game/kit/step/item_drag_jorv.h"
#include "game/kit/step/step_manager.h"

namespace oj {

void ItemTargert_Jorv::Start() {
  cam = level_link::LevelCamera();
  point = localPosition();
}

bool ItemTargert_Jorv::IsDone() {
  if (glm::distance(Vec2(position()), Vec2(ObjTarget->transform().position())) > radius) return false;
  ObjTarget->SetActive(true);
  gameObject().SetActive(false);
  isDone = true;
  return true;
}

void ItemTargert_Jorv::OnPointerDown(const PointerEvent&) {
  if (StepManager::isEmoji && EmojiControl::Instance) EmojiControl::Instance->OnAngry();
}

void ItemTargert_Jorv::OnPointerDrag(const PointerEvent& e) {
  Vec3 p = cam ? cam->ScreenToWorldPoint(e.screen) : level_link::ScreenToWorld(e.screen);
  // The piece takes the camera's z plus one, whatever depth it had before; without a camera z is
  // 0.
  float z = cam ? cam->transform().position().z + 1 : 0;
  SetPosition({p.x, p.y, z});
}

void ItemTargert_Jorv::OnPointerUp(const PointerEvent&) { Tween(transform()).LocalMove(point, kReturnSeconds); }

}  // namespace oj
