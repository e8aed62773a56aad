/*
 * The icon's colour is its whole state: SetBand writes it, IsAvailable reads it back, and both
 * drag handlers obey it. Update ends a drag by watching for the button release itself, so no
 * end-of-drag event is needed.
 */
#include "game/shell/band/task_band.h"

#include "engine/input/input.h"
#include "game/shell/band/band_manager.h"
#include "game/shell/ui/dialog_manager.h"

namespace oj {

void TaskBand::Start() {
  rectTransform = imgIcon->gameObject().GetComponent<RectTransform>();
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<CanvasGroup>();
  if (rectTransform) posBegin = rectTransform->anchoredPosition();
  if (DialogManager::Instance) canvas = DialogManager::Instance->GetCanvas();
}

void TaskBand::CallStart(Popup_Lazlo*) {
  SetBand(BandManager::Instance && BandManager::Instance->CheckBandUsing(band));
}

void TaskBand::SetBand(bool on) { imgIcon->SetColor(on ? colDrop : kAvailable); }

// The comparison is with exact white, so colDrop has to differ from kAvailable or an instrument in
// use could be dragged.
bool TaskBand::IsAvailable() const { return imgIcon->GetColor() == kAvailable; }

void TaskBand::OnBeginDrag(PointerEventData&) {
  if (IsAvailable() && canvasGroup) canvasGroup->SetBlocksRaycasts(false);
}

void TaskBand::OnDrag(PointerEventData& e) {
  if (!IsAvailable() || !rectTransform) return;
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + e.CanvasDelta(scale));
}

void TaskBand::Update() {
  // Availability is not checked here: an accepted drop tints the icon, and it must still return to
  // the tray and take hits again.
  if (!engine().system<Input>().MouseButtonUp()) return;
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
  if (rectTransform) rectTransform->SetAnchoredPosition(posBegin);
}

}  // namespace oj
