#pragma once
// A UI element that the pointer drags by its anchored position, and the drop target it can land
// on. While dragged the element is faded to 0.6 and lets hits through, so the target under the
// finger receives the drop; the drop arrives before the drag ends, so a drag that landed reports
// onDrop then onDragEnd, and one that did not reports onDragEnd then onDragEndFailed.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace oj {

class UIDrag : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
  DESCRIBE(UIDrag, Behaviour)

  static constexpr float kDraggedAlpha = 0.6f;

  void SetCanvas(Canvas* c) { canvas = c; }
  void SetUpEventDrop(std::function<void(GameObject*)> action) { onDrop = std::move(action); }
  void SetUpEventDragBegin(std::function<void()> action) { onDragBegin = std::move(action); }
  void SetUpEventDragEnd(std::function<void()> action) { onDragEnd = std::move(action); }
  void SetUpEventDragEndFailed(std::function<void()> action) { onDragEndFailed = std::move(action); }
  // A drop target took this drag.
  void CallOnDrop(GameObject* drop);

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  Ref<Canvas> canvas;  // set through SetCanvas
  Ref<RectTransform> rectTransform;
  Ref<CanvasGroup> canvasGroup;  // added when the object has none
  bool checkDrop = false;        // a drop target accepted this drag
  std::function<void(GameObject*)> onDrop;
  std::function<void()> onDragBegin;
  std::function<void()> onDragEnd;
  std::function<void()> onDragEndFailed;

 protected:
  void Awake() override;
};

class UIDrop : public Behaviour, public DropHandler {
  DESCRIBE(UIDrop, Behaviour)

  // The callback receives the dropped object's TaskBand component (the mix-music instrument),
  // none when it has none.
  void SetUpEventDrop(std::function<void(Component* band)> action) { eventDrop = std::move(action); }
  void OnDrop(PointerEventData& e) override;

  std::function<void(Component* band)> eventDrop;
};

}  // namespace oj
