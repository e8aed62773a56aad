/*
 * Passes press, release and click on to whichever callbacks are set.
 */
#include "game/shell/ui/ui_handle.h"

namespace oj {

namespace {
constexpr float kHeldScale = 1.1f;
}

void UIHandle::Start() { parent = transform().parent(); }

void UIHandle::OnPointerDown(PointerEventData&) {
  if (eventDown) eventDown();
  transform().SetLocalScale(Vec3(kHeldScale));
}

void UIHandle::OnPointerUp(PointerEventData&) {
  if (eventUp) eventUp();
  // Release sets the scale to exactly 1, whatever it was before the press.
  transform().SetLocalScale(Vec3(1));
}

void UIHandle::OnPointerClick(PointerEventData&) {
  if (eventClick) eventClick();
}

}  // namespace oj
