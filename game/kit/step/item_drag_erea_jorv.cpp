// A sponge that wipes a surface clean; it finishes once `clearProcess` is erased. With IsFlip it
// mirrors itself and its wiping point on the right half of the scene, so the hand holding it
// always comes from the outside.
#include "engine/tween/tween.h"
#include "game/kit/scratch/scratch_tool.h"
#include "game/kit/step/scratch_step_tool.h"

namespace oj {

class ItemDragErea_Jorv : public ScratchStepTool {
 public:
  DESCRIBE(ItemDragErea_Jorv, ScratchStepTool, Optional(ObjHide, ObjActive, ObjVfx, IsFlip, timeFlipX, isDoneDragArr))

  ItemDragErea_Jorv() { clearProcess = 0.8f; }

  void OnActive() override {
    _Offset = scratchCard->offset;
    ItemDrag_Jorv::OnActive();
    if (ObjHide) ObjHide->SetActive(false);
    if (ObjActive) ObjActive->SetActive(true);
    scratManager->SetActive(true);
    Prepare();
  }
  void OffActive() override {
    if (position().x <= 0) {
      if (timeFlipX > 1) {
        transform().SetLocalScale({1, 1, 1});
        scratchCard->offset = _Offset;
      } else {
        timeFlipX += time().delta;
      }
    } else if (timeFlipX < -1) {
      scratchCard->offset = Mirrored();
      transform().SetLocalScale({-1, 1, 1});
    } else {
      timeFlipX -= time().delta;
    }
    _Offset = scratchCard->offset;
    ScratchStepTool::OffActive();
    if (ObjActive) ObjActive->SetActive(false);
  }
  void OnDrag() override {
    if (IsFlip) Face(position().x > 0);
    if (!isMove && !isDone && ObjVfx) ObjVfx->SetActive(true);
    ScratchStepTool::OnDrag();
  }
  void OnDrop() override {
    if (IsFlip) Face(false);
    if (isMove && ObjVfx) ObjVfx->SetActive(false);
    ScratchStepTool::OnDrop();
  }

  Ref<GameObject> ObjHide;    // hidden when the step begins
  Ref<GameObject> ObjActive;  // shown while the step is current
  Ref<GameObject> ObjVfx;     // shown while wiping
  bool IsFlip = false;
  float timeFlipX = 0;         // seconds
  Vec3 _Offset{0, 0, 0};       // the surface's pointer offset as set up
  bool isDoneDragArr = false;  // finish through the draggables' test instead of the slots'

 protected:
  Routine ResetSurface() override {
    co_await NextFrame();
    ScratchTool::Ready(*scratchCard, eraseProgress.get(), ScratchMode::Erase);
  }
  bool ResetWhenOff() const override { return gameObject().activeInHierarchy(); }
  bool ThresholdMet() const override { return ScratchTool::Reached(ScratchMode::Erase, progress, clearProcess); }
  void TellStep() override {
    if (isDoneDragArr) {
      itemStep->IsDoneDrag();
    } else {
      itemStep->IsDone();
    }
  }
  void AfterDone() override { Display().SetActive(false); }

 private:
  Vec3 Mirrored() const { return {-_Offset.x, _Offset.y, _Offset.z}; }
  // Mirrored on the right half of the scene, plain on the left.
  void Face(bool right) {
    transform().SetLocalScale({right ? -1.0f : 1.0f, 1, 1});
    scratchCard->offset = right ? Mirrored() : _Offset;
  }
};

}  // namespace oj
