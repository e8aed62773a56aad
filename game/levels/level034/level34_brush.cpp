/*
 * Carries the brush by its touch events and makes each release a progress check, and a dip too
 * when it lands on the palette. A press opens the surface that matches the paint on the tip. The
 * progress listeners store how much of each region is still blank; OnUp compares that with the
 * limit and sets the done flags on Level34, which the palette's CheckColor reads as well.
 */
#include "game/levels/level034/level34_brush.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/scratch/scratch_tool.h"

namespace oj {

void Level34_Brush::Start() {
  posBegin = Vec2(touch->myTransform().localPosition());
  touch->eventOnMouseDown.Connect(this, &Level34_Brush::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level34_Brush::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level34_Brush::OnUp);
  eraseProgressOrange->onProgress.AddListener(this, [this](float f) { progressOrange = f; });
  eraseProgressBlack->onProgress.AddListener(this, [this](float f) { progressBlack = f; });
  Run(ReadyRegions());
}

Routine Level34_Brush::ReadyRegions() {
  co_await Seconds(kFillDelay);
  ScratchTool::Ready(*scratchCardOrange, eraseProgressOrange.get(), ScratchMode::Restore);
  ScratchTool::Ready(*scratchCardBlack, eraseProgressBlack.get(), ScratchMode::Restore);
  trfOrange->SetLocalPosition(kOrangeAt);
  trfBlack->SetLocalPosition(kBlackAt);
}

void Level34_Brush::ShowTip(Level34ColorType color, bool on) const {
  const Ref<Transform>* tip = nullptr;
  switch (color) {
    case Level34ColorType::Red:
      tip = &colorRed;
      break;
    case Level34ColorType::Yellow:
      tip = &colorYellow;
      break;
    case Level34ColorType::Blue:
      tip = &colorBlue;
      break;
    case Level34ColorType::Orange:
      tip = &colorOrange;
      break;
    case Level34ColorType::Green:
      tip = &colorGreen;
      break;
    case Level34ColorType::Purple:
      tip = &colorPurple;
      break;
    case Level34ColorType::Black:
      tip = &colorBlack;
      break;
    case Level34ColorType::None:
      break;
  }
  if (tip && *tip) (*tip)->gameObject().SetActive(on);
}

void Level34_Brush::OnDown() {
  carry::Lift(*this, touch->myTransform(), nullptr);
  // At most one surface opens: the one for the brush's colour, and only until that region is
  // painted.
  scratchCardOrange->IsAction = !Level34->CheckDoneOrange && Color == Level34ColorType::Orange;
  scratchCardBlack->IsAction = !Level34->CheckDoneBlack && Color == Level34ColorType::Black;
}

void Level34_Brush::OnDrag() { carry::Follow(*touch); }

void Level34_Brush::OnUp() {
  Transform& t = touch->myTransform();
  carry::Settle(*this, t);
  if (carry::HitBox(trfCenter->position(), trfDrop->position(), kReach)) {
    ShowTip(Color, false);
    // Read before OnClearColor below, which sets the palette to None. The old tip is hidden first,
    // while Color still names it.
    Color = Level34->CurrentColor;
    ShowTip(Color, true);
    const bool needed = (Color == Level34ColorType::Orange && !Level34->CheckDoneOrange) ||
                        (Color == Level34ColorType::Black && !Level34->CheckDoneBlack);
    // None is not needed either, so a dip into an empty palette bares the tip and comes here too.
    if (!needed) OnReduceLive();
    Level34->OnClearColor();
  }
  carry::GoHome(*this, t, posBegin);
  scratchCardOrange->IsAction = false;
  scratchCardBlack->IsAction = false;
  // Checked on every release, dip or not. Progress starts at 1, so a region that has not reported
  // yet cannot pass; 0.02 blank fails, 0.005 passes.
  if (progressOrange <= kPaintedAt) Level34->CheckDoneOrange = true;
  if (progressBlack <= kPaintedAt) Level34->CheckDoneBlack = true;
  if (Level34->CheckDoneOrange && Level34->CheckDoneBlack) {
    touch->ActiveFalse();
    Done();
  }
}

}  // namespace oj
