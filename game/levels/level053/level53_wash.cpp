#include "game/levels/level053/level53_wash.h"

#include "game/kit/drag/carry.h"

namespace oj {

void Level53_Wash::BeginWork() {
  trfSpray->gameObject().SetActive(true);
  ScratchTool::BeginWork();
}

void Level53_Wash::EndWork() {
  ScratchTool::EndWork();
  trfSpray->gameObject().SetActive(false);
}

// The can faces away from the middle: on the right half it is mirrored, and so is its nozzle.
void Level53_Wash::OnDragged() {
  const bool right = carry::PointerWorld(*touch).x > 0;
  transform().SetLocalScale(right ? Vec3(-1, 1, 1) : Vec3(1, 1, 1));
  scratchCard->offset = right ? Vec3(-kNozzleLeft.x, kNozzleLeft.y, 0) : kNozzleLeft;
}

void Level53_Wash::OnFinished() {
  scratchCard->mode = ScratchMode::Erase;
  wiper->OnReset();
  scratchCard->BrushScale = kDusterBrush;
  scratchCard->offset = Vec3(0);
  trfDirty->gameObject().SetActive(false);
  Event.Invoke();
  gameObject().SetActive(false);
}

}  // namespace oj
