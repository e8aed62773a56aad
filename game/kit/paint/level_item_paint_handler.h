#pragma once
// A brush of a painting task: while it is held and dragged, the checkpoints its head passes
// over spawn paint masks. An eraser removes the previous brush's masks instead.
#include <vector>

#include "engine/core/event.h"
#include "game/kit/phase/level_item_handler.h"

namespace oj {

class Level_PainterController;

class Level_ItemPaintHandler : public Level_ItemHandler {
 public:
  DESCRIBE(Level_ItemPaintHandler, Level_ItemHandler,
           Optional(objMaskPrefab, transHeadToPaint, previousPainter, removeMaskOfPreviousPainter, clearMaskOnDone,
                    onPaintDone),
           Calls(ForceHidePainterMask, FinishPainter))

  static constexpr float kEraseReach = 2.0f;  // units from the eraser's head to a mask it hides

  void OnTouchDown();
  void OnTouchUp();
  void OnTouchDrag();
  void SpawnObjectMask(Vec2 position);
  // Hides the first shown mask in list order within reach of `position`. Masks already hidden
  // are passed over, so an eraser on a fine grid keeps clearing paint.
  void HideMaskAtPosition(Vec2 position);
  void ForceHidePainterMask();
  void FinishPainter();
  void OnCheckTouchDisable(TouchSpriteRenderer*) override {}
  Vec2 HeadPosition() const { return Vec2(transHeadToPaint->position()); }

  Ref<GameObject> objMaskPrefab;                // the paint mask to spawn
  Ref<Transform> transHeadToPaint;              // the brush head; its own transform when unset
  Ref<Level_ItemPaintHandler> previousPainter;  // whose masks an eraser removes
  bool removeMaskOfPreviousPainter = false;     // an eraser
  bool clearMaskOnDone = false;                 // hide this brush's masks when it is finished
  Ref<Level_PainterController> painterController;
  std::vector<Ref<GameObject>> listMasks;  // spawned masks, without duplicates
  Event<> onPaintDone;

 protected:
  void Start() override;
};

}  // namespace oj
