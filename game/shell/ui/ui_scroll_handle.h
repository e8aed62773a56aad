#pragma once
// Reports a drag over a UI object as movements in canvas units: every drag frame through
// OnMoveDirection, the last movement at the release through OnMoveVelocityDirection. While it
// is dragged the object lets pointer hits through, so what lies under the finger can be found.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_events.h"

namespace oj {

class UIScrollHandle : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
  DESCRIBE(UIScrollHandle, Behaviour, Optional(canvas))

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  std::function<void(float x, float y)> OnMoveDirection;
  std::function<void(float x, float y)> OnMoveVelocityDirection;
  std::function<void()> OnEventBeginDrag;
  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;  // taken from the object on start
  Vec2 direction{0, 0};          // the last movement, canvas units

 protected:
  void Start() override;

 private:
  float ScaleFactor() const;
};

}  // namespace oj
