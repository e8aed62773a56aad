/*
 * Turns the touch's press, drag and release signals into one hold. The press decides whether the
 * hold is refused and whether it works; drags and the release read those stored answers. A release
 * undoes the hold and may lead to Finish, which consumes the touch.
 */
#include "game/kit/touch/touch_tool.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"
#include "game/shell/data_config.h"

namespace oj {

void TouchTool::Start() {
  touch->eventOnMouseDown.Connect(this, &TouchTool::OnDown);
  touch->eventOnMouseDrag.Connect(this, &TouchTool::OnDrag);
  touch->eventOnMouseUp.Connect(this, &TouchTool::OnUp);
  posBegin = Vec2(touch->myTransform().localPosition());
}

void TouchTool::BeginWork() {
  if (source && GameConfig::Data.VolumeSound) source->Play();
}

void TouchTool::EndWork() {
  if (source && GameConfig::Data.VolumeSound) source->Stop();
}

void TouchTool::OnDown() {
  refused_ = !CanHold();
  if (refused_) return;
  held_ = true;
  if (render && heldOrder != 0) {
    orderBefore_ = render->sortingOrder;
    render->SetSortingOrder(heldOrder);
  }
  if (trfShowWhileHeld) trfShowWhileHeld->gameObject().SetActive(true);
  OnPressed();
  // Decided once per press: a gate that opens during the hold does not start the work.
  working_ = GateMet();
  if (working_) BeginWork();
}

bool TouchTool::OverWorkArea() const {
  if (!workArea) return true;
  const Vec2 tip = Vec2(level_link::ScreenToWorld(touch->pointerScreen())) + pointerOffset;
  return carry::HitBox(tip, Vec2(workArea->position()), workHalf);
}

void TouchTool::OnDrag() {
  if (refused_) return;
  carry::Follow(touch->myTransform(), Aim(carry::PointerWorld(*touch)));
  OnDragged();
  if (!workArea || !working_) return;
  const bool over = OverWorkArea();
  if (trfEffect) trfEffect->gameObject().SetActive(over);
  // The loop is muted outside the area rather than stopped, so it carries on when the tool
  // returns.
  if (source) source->volume = over ? 1.0f : 0.0f;
}

void TouchTool::OnUp() {
  if (refused_) {
    refused_ = false;
    return;
  }
  held_ = false;
  if (!stayOnRelease) Tween(touch->myTransform()).LocalMove(Home(), kHomeSeconds);
  if (render && heldOrder != 0) render->SetSortingOrder(orderBefore_);
  if (trfShowWhileHeld) trfShowWhileHeld->gameObject().SetActive(false);
  if (trfEffect && workArea) trfEffect->gameObject().SetActive(false);
  OnReleased();
  // Work that began ends whatever happens next, so no loop or surface is left running.
  if (working_) EndWork();
  working_ = false;
  // Tested afresh, apart from working_: a tool pressed too early can still finish if its
  // requirements were consumed during the hold.
  if (!GateMet()) {
    requirement_gate::WrongMove(wrongMove, *this);
    return;
  }
  if (FinishTest()) Finish();
}

void TouchTool::Finish() {
  // Further calls do nothing until Rearm clears the flag, so EventDone fires once per round.
  if (finished_) return;
  finished_ = true;
  if (trfCleaned) trfCleaned->gameObject().SetActive(false);
  touch->ActiveFalse();
  if (praise) OnLove();
  EventDone.Invoke();
  OnFinished();
}

}  // namespace oj
