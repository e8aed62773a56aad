/*
 * Runs the engine's own scroll handling for each drag phase first, then calls the matching
 * callback if one is set.
 */
#include "game/shell/ui/ui_scroll_rect.h"

namespace oj {

void UIScrollRect::OnBeginDrag(PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  if (eventBeginDrag) eventBeginDrag();
}

void UIScrollRect::OnDrag(PointerEventData& e) {
  ScrollRect::OnDrag(e);
  if (eventDrag) eventDrag();
}

void UIScrollRect::OnEndDrag(PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  if (eventEndDrag) eventEndDrag();
}

}  // namespace oj
