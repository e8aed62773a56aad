#pragma once
// The home list's scroll view: the engine's scroll view that also reports the begin, every frame
// and the end of a drag, after it has done its own handling.
#include <functional>

#include "engine/ui/scroll_rect.h"

namespace oj {

class UIScrollRect : public ScrollRect {
  DESCRIBE(UIScrollRect, ScrollRect)

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  std::function<void()> eventBeginDrag;
  std::function<void()> eventDrag;
  std::function<void()> eventEndDrag;
};

}  // namespace oj
