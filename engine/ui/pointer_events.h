#pragma once
// Pointer events on the UI canvas. A behaviour takes an event by deriving from its handler
// interface; the UI system finds the handlers by walking up from the graphic that was hit
// (the topmost raycast target under the pointer) and calls every enabled handler on the first
// object that has one.
//
//   enter / exit      the pointer comes over or leaves an object (or one below it)
//   down / up         a press starts on an object, and ends (wherever the pointer is then)
//   click             a press ends over the object it started on, without becoming a drag
//   potential drag    a press lands on an object that can be dragged (a scroll view stops)
//   begin-drag / drag / end-drag
//                     the pointer moved further than the drag threshold while pressed; drag
//                     follows every move, end-drag comes with the release
//   drop              a drag ends over an object; it arrives before end-drag
//   scroll            the mouse wheel turns over an object
//
// When a drag begins on an object whose press went to another one (a button inside a scroll
// list), the pressed object gets its up at once and no click follows.
#include "engine/core/math.h"

namespace oj {

class GameObject;

struct PointerEventData {
  int pointerId = 0;                      // 0 for the mouse, 1 + finger index for touches
  Vec2 position{0, 0};                    // screen pixels, origin top left
  Vec2 delta{0, 0};                       // screen pixels moved since the last event of this pointer
  Vec2 pressPosition{0, 0};               // where the press started
  Vec2 scrollDelta{0, 0};                 // wheel steps; y > 0 scrolls up
  GameObject* pointerEnter = nullptr;     // topmost hit under the pointer
  GameObject* pointerPress = nullptr;     // the object that took the press (null once it became a drag)
  GameObject* rawPointerPress = nullptr;  // the graphic the press landed on
  GameObject* pointerDrag = nullptr;      // the object that would take or takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  float pressTime = 0;  // real seconds since start when the press began

  // The pointer's movement in canvas units of a canvas with this scale factor.
  Vec2 CanvasDelta(float scaleFactor) const {
    float s = scaleFactor > 0 ? scaleFactor : 1;
    return {delta.x / s, -delta.y / s};
  }
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class PotentialDragHandler {
 public:
  virtual ~PotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace oj
