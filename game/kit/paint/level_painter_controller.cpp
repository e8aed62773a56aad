/*
 * Runs the turns of a painting task. A drag of the active brush explores a checkpoint, whose
 * value-changed event leads to OnSpawnItemMask; that has the brush spawn its mask and then tests
 * whether the pass is over. The end of a pass only raises OnFinishedPaint, and the turn moves on
 * when ActiveNextPainter is called.
 */
#include "game/kit/paint/level_painter_controller.h"

#include "engine/core/log.h"
#include "game/kit/item/item_game.h"

namespace oj {

void Level_PainterController::Start() {
  for (auto& cp : listCheckPoints) {
    if (!cp) continue;
    cp->CheckPointValueChangedDelegate.Connect(this, &Level_PainterController::OnSpawnItemMask);
    cp->CheckHasPainterDelegate = [this] { return CheckIsUsingPainter(); };
  }
  isPainting = false;
  paintTurn = mainSpriteIndex = painterIndex = 0;
  ActivePainter();
  ShowSprite(0);
}

// The checkpoints' delegates capture this controller, so they are cleared here; a checkpoint that
// outlived it would otherwise call through a dangling pointer.
void Level_PainterController::OnDestroy() {
  for (auto& cp : listCheckPoints)
    if (cp) cp->CheckHasPainterDelegate = nullptr;
}

void Level_PainterController::ShowSprite(size_t i) {
  // An index past the end keeps the present picture, so ChangeMainSprite may be called more often
  // than there are sprites.
  if (i >= listSprites.size()) return;
  if (mainSpriteRenderer) mainSpriteRenderer->SetSprite(listSprites[i]);
  if (mainSpriteInMask) mainSpriteInMask->SetSprite(listSprites[i]);
}

void Level_PainterController::OnDragPainter() {
  if (!usingPainter) return;
  const Vec2 head = usingPainter->HeadPosition();
  for (auto& cp : listCheckPoints) {
    if (!cp || cp->IsExplored()) continue;
    // The first unexplored checkpoint in list order within reach is taken, which need not be the
    // nearest.
    if (glm::distance(Vec2(cp->position()), head) < minDistanceToNearestCheckPoint) {
      cp->ExploreNode();
      return;
    }
  }
}

void Level_PainterController::OnSpawnItemMask(Vec2 at) {
  lastMaskPosition = at;
  if (usingPainter) usingPainter->SpawnObjectMask(at);
  CheckFinishPaint();
}

void Level_PainterController::CheckFinishPaint() {
  for (auto& cp : listCheckPoints)
    if (cp && !cp->IsExplored()) return;
  Log("Finished paint!");
  // The reset comes before the brush's own event and OnFinishedPaint, so a listener that starts
  // the next brush at once finds the grid ready.
  for (auto& cp : listCheckPoints)
    if (cp) cp->ResetCheckPoint();
  FinishCurrentPainter();
  OnFinishedPaint.Invoke();
}

void Level_PainterController::FinishCurrentPainter() {
  if (!usingPainter) return;
  isPainting = false;
  usingPainter->FinishPainter();
}

void Level_PainterController::ActivePainter() {
  for (size_t i = 0; i < listItemPainter.size(); ++i)
    if (listItemPainter[i]) listItemPainter[i]->gameObject().SetActive(static_cast<int>(i) == painterIndex);
  if (painterIndex < static_cast<int>(listItemPainter.size()))
    usingPainter = listItemPainter[static_cast<size_t>(painterIndex)];
}

void Level_PainterController::ActiveNextPainter() {
  // With 2 brushes and a paintLoopCount of 2, the first three calls select brushes 1, 0 and 1; the
  // fourth brings paintTurn to 2 and reports the item done.
  if (++painterIndex >= static_cast<int>(listItemPainter.size())) {
    painterIndex = 0;
    ++paintTurn;
  }
  if (paintTurn < paintLoopCount) {
    ActivePainter();
  } else if (auto* item = gameObject().GetComponent<ItemGame>()) {
    item->Done();
  }
}

void Level_PainterController::ChangeMainSprite() {
  ++mainSpriteIndex;
  ShowSprite(static_cast<size_t>(mainSpriteIndex));
}

bool Level_PainterController::CheckSpawnMask() const {
  if (!usingPainter) return false;
  // With the default minimum of 0 this holds whenever a brush is in use.
  return glm::distance(usingPainter->HeadPosition(), lastMaskPosition) >= minDistanceFromLastPoint;
}

void Level_PainterController::SetupListCheckPoints() {
  for (auto& cp : listCheckPoints)
    if (cp) Destroy(&cp->gameObject());
  listCheckPoints.clear();
  if (!rootCheckPoint) return;
  const Vec3 root = rootCheckPoint->position();
  for (int i = 0; i < totalX; ++i) {
    for (int j = 0; j < totalY; ++j) {
      GameObject* copy = Instantiate(rootCheckPoint->gameObject(), rootCheckPoint->parent());
      // A 2 by 2 grid with distances of 1 and its root at the origin is listed as (0, 0), (0, -1),
      // (1, 0), (1, -1).
      copy->transform().SetPosition(
          {root.x + distanceX * static_cast<float>(i), root.y - distanceY * static_cast<float>(j), 0});
      if (auto* cp = copy->GetComponent<PainterCheckPoint>()) listCheckPoints.emplace_back(cp);
    }
  }
  // The first copy stands at the template's own x and y, so the template is switched off.
  rootCheckPoint->gameObject().SetActive(false);
}

}  // namespace oj
