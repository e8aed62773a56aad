#include "game/levels/level030/level30_tool.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/levels/level030/level30_all_phase.h"

namespace oj {

bool Level30_Tool::MyTurn() const { return Level30_AllPhase::CurrentIndex() == Step(); }

void Level30_Tool::Start() {
  touch->eventOnMouseDown.Connect(this, [this] { OnDown(); });
  touch->eventOnMouseDrag.Connect(this, &Level30_Tool::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level30_Tool::OnUp);
  posBegin = Vec2(localPosition());
}

void Level30_Tool::OnDrag() { carry::Follow(touch->myTransform(), carry::PointerWorld(*touch)); }

void Level30_Tool::OnUp() {
  OnUpAlways();
  Tween(touch->myTransform()).LocalMove({posBegin.x, posBegin.y, 0}, kHomeSeconds);
  if (!MyTurn()) {
    OnReduceLive();
    return;
  }
  OnUpInTurn();
}

}  // namespace oj
