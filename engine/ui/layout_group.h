#pragma once
// Lays the active children of an object out in a column, a row or a grid, in sibling order,
// for lists built at run time. A laid-out child is tied to the group's top-left corner; the
// group may also resize itself to fit its children (a scroll view's content).
//
//   VerticalLayoutGroup: {padding: [20, 20, 40, 40], spacing: 12, childAlignment: UpperCenter,
//                         controlChildWidth: true, fitContent: true}
//   GridLayoutGroup: {cellSize: [410, 300], spacing: [20, 20], columns: 2, fitContent: true}
//
// padding: [left, right, top, bottom]. controlChildWidth (column) / controlChildHeight (row)
// stretch each child across the group. fitContent sets the group's height (column, grid) or
// width (row) to what its children need.
#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace oj {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

template <>
struct Codec<Padding> {
  static void Load(Padding& p, const DataNode& n, LoadContext&);
};

class LayoutGroup : public Component {
  DESCRIBE(LayoutGroup, Component, Optional(padding, childAlignment, fitContent))

  // Places the children inside `self`; returns true when it changed the size of `self`.
  virtual bool Arrange(RectTransform& self) = 0;

  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool fitContent = false;

 protected:
  // The active children that have a rectangle.
  static std::vector<RectTransform*> Children(const RectTransform& self);
  // Puts a child's top-left corner at (x, y) below the group's top-left corner.
  static void PlaceAt(RectTransform& child, float x, float y);
  // Sets the size of `self` along an axis; true when it changed.
  static bool Fit(RectTransform& self, UiAxis axis, float value);
  // Lays the children out one after another along `along`, `spacing` apart, aligned across it
  // (stretched across when `stretchAcross`); true when it resized `self` to fit them.
  bool ArrangeLine(RectTransform& self, UiAxis along, float spacing, bool stretchAcross);
};

class VerticalLayoutGroup : public LayoutGroup {
  DESCRIBE(VerticalLayoutGroup, LayoutGroup, Optional(spacing, controlChildWidth))
  bool Arrange(RectTransform& self) override;

  float spacing = 0;
  bool controlChildWidth = false;
};

class HorizontalLayoutGroup : public LayoutGroup {
  DESCRIBE(HorizontalLayoutGroup, LayoutGroup, Optional(spacing, controlChildHeight))
  bool Arrange(RectTransform& self) override;

  float spacing = 0;
  bool controlChildHeight = false;
};

class GridLayoutGroup : public LayoutGroup {
  DESCRIBE(GridLayoutGroup, LayoutGroup, Optional(cellSize, spacing, columns))
  bool Arrange(RectTransform& self) override;

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 0;  // 0: as many as fit the width
};

}  // namespace oj
