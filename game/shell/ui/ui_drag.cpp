/*
 * Moves a dragged element and settles whether it landed. OnBeginDrag clears checkDrop,
 * UIDrop::OnDrop sets it through CallOnDrop, and OnEndDrag reads it to decide on the failure
 * callback, so the drop has to come before the end of the drag.
 */
#include "game/shell/ui/ui_drag.h"

#include "engine/core/log.h"

namespace oj {

void UIDrag::Awake() {
  rectTransform = gameObject().GetComponent<RectTransform>();
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  // The drag handlers use the group without a test, so one must exist from here on.
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<CanvasGroup>();
}

void UIDrag::CallOnDrop(GameObject* drop) {
  checkDrop = true;
  if (onDrop) onDrop(drop);
}

void UIDrag::OnBeginDrag(PointerEventData&) {
  // Left set from an earlier landing, it would silence onDragEndFailed for this drag.
  checkDrop = false;
  canvasGroup->SetAlpha(kDraggedAlpha);
  canvasGroup->SetBlocksRaycasts(false);
  if (onDragBegin) onDragBegin();
}

void UIDrag::OnDrag(PointerEventData& e) {
  if (!canvas) {
    LogError("Canvas Null: Please Call Method SetCanvas");
    return;
  }
  if (rectTransform)
    rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + e.CanvasDelta(canvas->scaleFactor()));
}

void UIDrag::OnEndDrag(PointerEventData&) {
  canvasGroup->SetAlpha(1);
  canvasGroup->SetBlocksRaycasts(true);
  if (onDragEnd) onDragEnd();
  if (!checkDrop && onDragEndFailed) onDragEndFailed();
}

void UIDrop::OnDrop(PointerEventData& e) {
  GameObject* dragged = e.pointerDrag;
  if (!dragged) return;
  Component* band = nullptr;
  // The component is matched by its described name; with several matches the last one is kept.
  for (auto& c : dragged->components())
    if (c->Meta().name == "TaskBand") band = c.get();
  // The target's own callback runs before the dragged element's onDrop, and also for objects
  // without a UIDrag.
  if (eventDrop) eventDrop(band);
  if (auto* drag = dragged->GetComponent<UIDrag>()) drag->CallOnDrop(&gameObject());
}

}  // namespace oj
