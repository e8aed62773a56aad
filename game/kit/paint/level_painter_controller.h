#pragma once
// A painting task: a grid of invisible checkpoints over a picture and brushes that take turns.
// While the active brush is held and dragged, each checkpoint its head passes spawns a paint
// mask; when all are explored the brush's pass ends, the checkpoints reset and OnFinishedPaint
// fires. The scene wires that (directly or after an effect) to ActiveNextPainter, which hands
// over to the next brush and, after `paintLoopCount` rounds, reports the task done.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/paint/level_item_paint_handler.h"
#include "game/kit/paint/painter_check_point.h"

namespace oj {

class Level_PainterController : public Behaviour {
 public:
  DESCRIBE(Level_PainterController, Behaviour, Required(listItemPainter),
           Optional(mainSpriteRenderer, mainSpriteInMask, listSprites, listCheckPoints, minDistanceFromLastPoint,
                    minDistanceToNearestCheckPoint, paintLoopCount, OnFinishedPaint, rootCheckPoint, distanceX,
                    distanceY, totalX, totalY),
           Calls(ActiveNextPainter, ChangeMainSprite, FinishCurrentPainter, ActivePainter, SetupListCheckPoints))

  // Every drag event of the active brush: explores at most one checkpoint.
  void OnDragPainter();
  void OnSpawnItemMask(Vec2 paintPosition);
  void CheckFinishPaint();
  void FinishCurrentPainter();
  void ActivePainter();
  void ActiveNextPainter();
  void ChangeMainSprite();
  void SetUsingPainter(Level_ItemPaintHandler* painter) { usingPainter = painter; }
  void SetFlagPainter(bool painting) { isPainting = painting; }
  bool CheckIsUsingPainter() const { return isPainting; }
  bool CheckSpawnMask() const;
  // Authoring: rebuilds the grid from rootCheckPoint, column by column, top to bottom.
  void SetupListCheckPoints();

  Ref<SpriteRenderer> mainSpriteRenderer;            // the picture
  Ref<SpriteRenderer> mainSpriteInMask;              // the same picture inside the masks
  std::vector<std::shared_ptr<Sprite>> listSprites;  // successive pictures; entry 0 at start
  std::vector<Ref<PainterCheckPoint>> listCheckPoints;
  std::vector<Ref<Level_ItemPaintHandler>> listItemPainter;  // brushes, in turn order
  float minDistanceFromLastPoint = 0;                        // units, for CheckSpawnMask
  float minDistanceToNearestCheckPoint = 0.1f;               // units the head must come within (strictly)
  int paintLoopCount = 1;                                    // rounds over all brushes
  Event<> OnFinishedPaint;
  Ref<Level_ItemPaintHandler> usingPainter;
  Vec2 lastMaskPosition{0, 0};
  bool isPainting = false;
  int painterIndex = 0, paintTurn = 0, mainSpriteIndex = 0;
  Ref<Transform> rootCheckPoint;       // the template of the grid
  float distanceX = 0, distanceY = 0;  // units between columns and rows
  int totalX = 0, totalY = 0;          // columns and rows

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowSprite(size_t i);
};

}  // namespace oj
