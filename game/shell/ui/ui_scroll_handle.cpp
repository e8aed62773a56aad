/*
 * Forwards a drag to callbacks as canvas movements and keeps the latest one in direction.
 */
#include "game/shell/ui/ui_scroll_handle.h"

namespace oj {

void UIScrollHandle::Start() { canvasGroup = gameObject().GetComponent<CanvasGroup>(); }

// Without a canvas the factor is 1, so movements are passed on unscaled.
float UIScrollHandle::ScaleFactor() const { return canvas ? canvas->scaleFactor() : 1.0f; }

void UIScrollHandle::OnBeginDrag(PointerEventData&) {
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
  if (OnEventBeginDrag) OnEventBeginDrag();
}

void UIScrollHandle::OnDrag(PointerEventData& e) {
  direction = e.CanvasDelta(ScaleFactor());
  if (OnMoveDirection) OnMoveDirection(direction.x, direction.y);
}

void UIScrollHandle::OnEndDrag(PointerEventData& e) {
  direction = e.CanvasDelta(ScaleFactor());
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
  // The value is the release event's own movement, not a speed per second; hits are blocked again
  // before the callback runs.
  if (OnMoveVelocityDirection) OnMoveVelocityDirection(direction.x, direction.y);
}

}  // namespace oj
