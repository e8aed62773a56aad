#pragma once
// The rectangle of a UI object, kept beside its Transform. Positions and sizes are canvas
// units: pixels of the 1080 x 1920 reference screen (see canvas_scaler.h).
//
//   RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0.5], at: [0, 200], size: [360, 140]}
//
// anchorMin / anchorMax: where the corners of the rectangle are tied to the parent's
// rectangle, as fractions of it (0, 0 is the parent's bottom left). Equal anchors tie the
// rectangle to a point; different ones stretch it with the parent.
// pivot: the point of the rectangle, as a fraction of it, that `at` places and that the object
// scales and turns about.
// at: the pivot's offset from the anchor point (the anchored position).
// size: the rectangle's size minus the anchors' span (its plain size when the anchors are equal).
//
// Layout writes the object's local position (the pivot, relative to the parent's pivot), so
// tweens and code that move the Transform keep working: the move is read back as a new
// anchored position at the next layout.
#include "engine/core/behaviour.h"

namespace oj {

// An axis-aligned rectangle: `min` is the bottom-left corner.
struct UiRect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  float width() const { return size.x; }
  float height() const { return size.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  bool Overlaps(const UiRect& o) const {
    return min.x < o.min.x + o.size.x && o.min.x < min.x + size.x && min.y < o.min.y + o.size.y &&
           o.min.y < min.y + size.y;
  }
  UiRect Intersect(const UiRect& o) const;
  bool operator==(const UiRect&) const = default;
};

enum class UiAxis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
  DESCRIBE(RectTransform, Component, Optional(anchorMin, anchorMax, pivot, at, size))

  void SetAnchorMin(Vec2 a);
  void SetAnchorMax(Vec2 a);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 p);

  // The pivot's offset from the anchor point, read from the Transform.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

  Vec2 sizeDelta() const { return size; }
  void SetSizeDelta(Vec2 s);
  // Makes the rectangle this wide or high, whatever the anchors.
  void SetSizeWithCurrentAnchors(UiAxis axis, float value);

  // The rectangle in the object's own space: the pivot is at the origin.
  UiRect rect() const { return rect_; }
  // The four corners in world space (bottom left, top left, top right, bottom right). For an
  // overlay canvas the world is the screen in pixels, origin at the bottom left.
  void GetWorldCorners(Vec3 out[4]) const;
  // The screen-space bounds of the corners, pixels with the origin at the bottom left.
  UiRect WorldBounds() const;

  // Lays out the canvas this rectangle belongs to now (layout otherwise runs with each frame
  // and before every pointer event).
  void ForceLayout();

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 at{0, 0};        // anchored position as last laid out or set
  Vec2 size{100, 100};  // size delta

 private:
  friend class UiSystem;
  // Places the rectangle inside the parent's rectangle (in the parent's own space).
  void Place(const UiRect& parentRect);

  UiRect rect_;
  Vec2 anchorPoint_{0, 0};  // where `at` is measured from, in the parent's space
  bool placed_ = false;
};

}  // namespace oj
