/*
 * Links a brush's touch events to its controller and keeps the masks the brush has spawned. Press
 * and release set the controller's painting flag, and a drag asks it to look for a checkpoint
 * under the head. The controller calls back into SpawnObjectMask, which places a pooled mask or,
 * for an eraser, hides one of the previous brush's.
 */
#include "game/kit/paint/level_item_paint_handler.h"

#include <algorithm>

#include "game/kit/paint/level_painter_controller.h"
#include "game/shell/pooling_manager.h"

namespace oj {

void Level_ItemPaintHandler::Start() {
  Level_ItemHandler::Start();
  if (!transHeadToPaint) transHeadToPaint = &transform();
  painterController = gameObject().GetComponentInParent<Level_PainterController>();
  listMasks.clear();
  if (!touch) return;
  touch->eventOnMouseDown.Connect(this, &Level_ItemPaintHandler::OnTouchDown);
  touch->eventOnMouseUp.Connect(this, &Level_ItemPaintHandler::OnTouchUp);
  touch->eventOnMouseDrag.Connect(this, &Level_ItemPaintHandler::OnTouchDrag);
}

void Level_ItemPaintHandler::OnTouchDown() {
  if (painterController) painterController->SetFlagPainter(true);
}

void Level_ItemPaintHandler::OnTouchUp() {
  if (painterController) painterController->SetFlagPainter(false);
}

void Level_ItemPaintHandler::OnTouchDrag() {
  if (painterController) painterController->OnDragPainter();
}

void Level_ItemPaintHandler::SpawnObjectMask(Vec2 at) {
  if (removeMaskOfPreviousPainter) {
    // An eraser ignores `at` and measures from its own head, hiding at most one mask per call.
    if (previousPainter) previousPainter->HideMaskAtPosition(HeadPosition());
    return;
  }
  if (!objMaskPrefab || !PoolingManager::Instance) return;
  GameObject* mask = PoolingManager::Instance->Spawn(objMaskPrefab.get());
  if (!mask) return;
  mask->transform().SetPosition({at.x, at.y, 0});
  // Compares pointers, so an object the pool hands out again is not listed twice.
  if (std::none_of(listMasks.begin(), listMasks.end(), [mask](const Ref<GameObject>& m) { return m.get() == mask; }))
    listMasks.emplace_back(mask);
}

void Level_ItemPaintHandler::HideMaskAtPosition(Vec2 at) {
  for (auto& m : listMasks) {
    if (!m || !m->activeSelf()) continue;
    // Measured in x and y only, and strictly: a mask exactly 2 units away stays.
    if (glm::distance(Vec2(m->transform().position()), at) < kEraseReach) {
      m->SetActive(false);
      return;
    }
  }
}

void Level_ItemPaintHandler::ForceHidePainterMask() {
  for (auto& m : listMasks)
    if (m) m->SetActive(false);
}

void Level_ItemPaintHandler::FinishPainter() {
  if (clearMaskOnDone) ForceHidePainterMask();
  onPaintDone.Invoke();
}

}  // namespace oj
