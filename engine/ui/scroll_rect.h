#pragma once
// A scroll view: its content moves under a viewport that clips it (give the viewport a
// RectMask2D), dragged by the pointer, carried on by inertia that slows down, and pulled back
// elastically when dragged past either end. The mouse wheel scrolls it too.
//
//   ScrollRect: {content: viewport/content, viewport: viewport, horizontal: false,
//                movementType: Elastic, elasticity: 0.1, decelerationRate: 0.135}
//
// movementType: Unrestricted, Elastic (past an end it stretches and springs back over about
//   `elasticity` seconds) or Clamped (it stops at the ends).
// decelerationRate: the share of its speed that the content keeps after one second.
// scrollSensitivity: canvas units moved per wheel step, divided by kWheelStep.
// The normalised position runs from 0 (left, bottom) to 1 (right, top).
#include "engine/core/behaviour.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace oj {

OJ_ENUM(MovementType, Unrestricted, Elastic, Clamped)

class ScrollRect : public Behaviour,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
  DESCRIBE(ScrollRect, Behaviour,
           Optional(content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
                    scrollSensitivity))

  static constexpr float kWheelStep = 100;  // canvas units per wheel step at sensitivity 1

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  // Stops inertia and any spring-back in progress.
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }

  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: this object's own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;

  // Raised whenever the content moved, with the normalised position.
  Signal<Vec2> onValueChanged;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* View() const;
  // The content's and the viewport's bounds in the viewport's space.
  void Bounds(UiRect& view, UiRect& contentBounds) const;
  // How far the content must move to be back inside its limits after moving by `delta`.
  Vec2 Offset(Vec2 delta) const;
  Vec2 LocalPointer(Vec2 screen) const;
  void SetContentPosition(Vec2 p);
  void SetNormalizedAxis(int axis, float value);

  Vec2 velocity_{0, 0};
  bool dragging_ = false;
  Vec2 pointerStart_{0, 0};
  Vec2 contentStart_{0, 0};
  Vec2 previous_{0, 0};
  bool havePrevious_ = false;
};

}  // namespace oj
