/*
 * Resolves anchors, pivot and size delta into a rectangle around the pivot and a local position.
 * Place does this from the parent's rectangle and keeps the results. Once placed,
 * SetAnchoredPosition and SetSizeWithCurrentAnchors update those results at once, while the other
 * setters store their value for the next Place.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/ui/ui_system.h"

namespace oj {

UiRect UiRect::Intersect(const UiRect& o) const {
  Vec2 lo = glm::max(min, o.min), hi = glm::min(max(), o.max());
  // Rectangles that do not overlap give a zero size instead of a negative one.
  return {lo, glm::max(hi - lo, Vec2(0, 0))};
}

namespace {
void Changed(Component& c) { c.engine().MarkVisualChange(); }
}  // namespace

void RectTransform::SetAnchorMin(Vec2 a) {
  anchorMin = a;
  Changed(*this);
}

void RectTransform::SetAnchorMax(Vec2 a) {
  anchorMax = a;
  Changed(*this);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Changed(*this);
}

void RectTransform::SetPivot(Vec2 p) {
  pivot = p;
  Changed(*this);
}

Vec2 RectTransform::anchoredPosition() const {
  // Once placed, the transform's local position is the source of truth and `at` may be out of
  // date.
  if (!placed_) return at;
  return Vec2(transform().localPosition()) - anchorPoint_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  at = p;
  if (placed_) {
    Vec3 lp = transform().localPosition();
    transform().SetLocalPosition({anchorPoint_.x + p.x, anchorPoint_.y + p.y, lp.z});
  }
  Changed(*this);
}

void RectTransform::SetSizeDelta(Vec2 s) {
  size = s;
  Changed(*this);
}

void RectTransform::SetSizeWithCurrentAnchors(UiAxis axis, float value) {
  int i = static_cast<int>(axis);
  // The anchors' span is known once the parent has been laid out: size = span + size delta.
  float span = rect_.size[i] - size[i];
  if (!placed_) span = 0;
  size[i] = value - span;
  if (placed_) {
    rect_.size[i] = value;
    rect_.min[i] = -pivot[i] * value;
  }
  Changed(*this);
}

void RectTransform::Place(const UiRect& parentRect) {
  // Must be read before anchorPoint_ is replaced, since it is measured from the old anchor point.
  Vec2 keep = anchoredPosition();  // takes in any move made through the Transform
  Vec2 aMin = parentRect.min + anchorMin * parentRect.size;
  Vec2 aMax = parentRect.min + anchorMax * parentRect.size;
  // On one axis, a parent from -100 to 100 with anchors 0.25 and 0.75 spans -50 to 50; a size
  // delta of 20 makes the size 120.
  Vec2 sz = aMax - aMin + size;
  anchorPoint_ = aMin + (aMax - aMin) * pivot;
  rect_ = {-pivot * sz, sz};
  at = keep;
  placed_ = true;
  Vec3 lp = transform().localPosition();
  Vec3 want{anchorPoint_.x + keep.x, anchorPoint_.y + keep.y, lp.z};
  if (want != lp) transform().SetLocalPosition(want);
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  UiRect r = rect_;
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.min.x, r.min.y, 0});
  out[1] = t.TransformPoint({r.min.x, r.max().y, 0});
  out[2] = t.TransformPoint({r.max().x, r.max().y, 0});
  out[3] = t.TransformPoint({r.max().x, r.min.y, 0});
}

UiRect RectTransform::WorldBounds() const {
  Vec3 c[4];
  GetWorldCorners(c);
  Vec2 lo{c[0]}, hi{c[0]};
  // A rotated rectangle can have its extremes at any corner, so all four are compared.
  for (auto& p : c) {
    lo = glm::min(lo, Vec2(p));
    hi = glm::max(hi, Vec2(p));
  }
  return {lo, hi - lo};
}

void RectTransform::ForceLayout() { engine().system<UiSystem>().Layout(); }

}  // namespace oj
