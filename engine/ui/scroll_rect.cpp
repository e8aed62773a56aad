/*
 * Moves a content rectangle under a viewport in answer to drags and the wheel, and lets it glide
 * or spring back once released. Input handlers write the content's anchored position at once;
 * LateUpdate then carries on the motion left over, measures speed while a drag lasts and reports
 * moves. Bounds and Offset serve both: they compare the two rectangles in the viewport's space and
 * tell what gap a planned move would leave. OnBeginDrag must come before OnDrag, which works from
 * the start points it stores.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/ui_system.h"

namespace oj {

namespace {

// How far content dragged `overStretch` past an end shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // Grows ever more slowly and stays below viewSize: with a view of 1000, a pull of 100 gives (1 -
  // 1 / 1.055) * 1000, about 52. The sign follows overStretch.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the classic game-maths smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x). With smoothTime 0.1 and dt 0.02, x is 0.4 and decay about 0.67; going
  // from 100 towards 0 from rest, out is (100 + 40) * 0.67, about 94.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {  // overshot: stop at the target
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

constexpr float kStill = 1;  // canvas units a second under which motion stops

}  // namespace

RectTransform* ScrollRect::View() const {
  if (viewport) return viewport.get();
  return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::Bounds(UiRect& view, UiRect& cb) const {
  RectTransform* v = View();
  view = v ? v->rect() : UiRect{};
  cb = {};
  if (!content || !v) return;
  Vec3 corners[4];
  content->GetWorldCorners(corners);
  Vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
  for (auto& c : corners) {
    Vec2 p{v->transform().InverseTransformPoint(c)};
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  cb = {lo, hi - lo};
  // Content smaller than the view behaves as if it filled the view around its pivot.
  for (int i = 0; i < 2; ++i) {
    float excess = view.size[i] - cb.size[i];
    if (excess > 0) {
      // With a view 500 high and content of 300 the excess is 200: a pivot of 1 lowers min by all
      // of it, which keeps the content's top edge, and 0.5 splits it evenly.
      cb.min[i] -= excess * content->pivot[i];
      cb.size[i] = view.size[i];
    }
  }
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
  Vec2 offset{0, 0};
  if (movementType == MovementType::Unrestricted) return offset;
  UiRect view, cb;
  Bounds(view, cb);
  bool axes[2] = {horizontal, vertical};
  for (int i = 0; i < 2; ++i) {
    if (!axes[i]) continue;
    float mn = cb.min[i] + delta[i], mx = cb.max()[i] + delta[i];
    constexpr float kEps = 0.001f;
    if (mn > view.min[i] + kEps) {
      offset[i] = view.min[i] - mn;
    } else if (mx < view.max()[i] - kEps) {
      offset[i] = view.max()[i] - mx;
    }
  }
  return offset;
}

Vec2 ScrollRect::LocalPointer(Vec2 screen) const {
  RectTransform* v = View();
  if (!v) return {0, 0};
  float h = engine().system<UiSystem>().screenSize().y;
  // Pointer positions count y down from the top of the screen, world space up from the bottom:
  // with a height of 1920, y 100 becomes 1820.
  return Vec2(v->transform().InverseTransformPoint({screen.x, h - screen.y, 0}));
}

void ScrollRect::SetContentPosition(Vec2 p) {
  if (!content) return;
  Vec2 cur = content->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) content->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  pointerStart_ = LocalPointer(e.position);
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  // Measured from where the drag began, not from the last event, so the rubber effect is not
  // applied again to its own result.
  Vec2 position = contentStart_ + (LocalPointer(e.position) - pointerStart_);
  Vec2 offset = Offset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    UiRect view, cb;
    Bounds(view, cb);
    for (int i = 0; i < 2; ++i)
      if (offset[i] != 0) position[i] -= RubberDelta(offset[i], view.size[i]);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content) return;
  float step = e.scrollDelta.y * kWheelStep * scrollSensitivity;
  Vec2 position = content->anchoredPosition();
  // Turning the wheel up shows what is above (or, in a row, to the left).
  if (vertical) {
    position.y -= step;
  } else if (horizontal) {
    position.x += step;
  }
  // There is no rubber effect here, so the wheel stops at the ends in Elastic mode too.
  if (movementType != MovementType::Unrestricted) position += Offset(position - content->anchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float dt = time().unscaledDelta;
  if (dt <= 0) return;
  Vec2 current = content->anchoredPosition();
  Vec2 offset = Offset({0, 0});
  if (!dragging_ && (offset != Vec2(0, 0) || velocity_ != Vec2(0, 0))) {
    Vec2 position = current;
    bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
      if (!axes[i]) {
        velocity_[i] = 0;
        continue;
      }
      // Past an end the spring replaces inertia but starts from the same speed, so a fling runs
      // into it without a jolt.
      if (movementType == MovementType::Elastic && offset[i] != 0) {
        float speed = velocity_[i];
        position[i] = SmoothDamp(position[i], position[i] + offset[i], speed, elasticity, dt);
        velocity_[i] = std::abs(speed) < kStill ? 0 : speed;
      } else if (inertia) {
        // The power of dt makes the slowdown independent of frame rate: at rate 0.135, 1000 units
        // a second become about 367 after half a second and 135 after one.
        velocity_[i] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[i]) < kStill) velocity_[i] = 0;
        position[i] += velocity_[i] * dt;
      } else {
        velocity_[i] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += Offset(position - current);
    SetContentPosition(position);
    current = content->anchoredPosition();
  }
  if (dragging_ && inertia && havePrevious_) {
    Vec2 fresh = (current - previous_) / dt;
    // Smooths the speed that inertia takes over on release: at dt 0.02 the weight is 0.2, so 10
    // units moved from rest count as 500 a second and bring the velocity to 100.
    velocity_ = glm::mix(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  if (havePrevious_ && current != previous_) onValueChanged.Raise(normalizedPosition());
  previous_ = current;
  havePrevious_ = true;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

Vec2 ScrollRect::normalizedPosition() {
  UiRect view, cb;
  Bounds(view, cb);
  Vec2 out{0, 0};
  for (int i = 0; i < 2; ++i) {
    float hidden = cb.size[i] - view.size[i];
    out[i] = hidden > 0.001f ? (view.min[i] - cb.min[i]) / hidden : (view.min[i] > cb.min[i] ? 1.0f : 0.0f);
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalizedAxis(0, p.x);
  SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  if (!content) return;
  UiRect view, cb;
  Bounds(view, cb);
  float hidden = cb.size[axis] - view.size[axis];
  // The inverse of normalizedPosition: with 300 units hidden, value 1 wants the low edge 300 below
  // the view's, so from 75 below, delta is -225. The value is not clamped, and the horizontal and
  // vertical switches are not consulted.
  float delta = view.min[axis] - value * hidden - cb.min[axis];
  Vec2 position = content->anchoredPosition();
  position[axis] += delta;
  if (std::abs(delta) > 0.0001f) content->SetAnchoredPosition(position);
}

}  // namespace oj
