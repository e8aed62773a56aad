/*
 * Arranges a group's active children by writing anchors, sizes and positions into their rect
 * transforms. Column and row share ArrangeLine, which takes the axis as a parameter, while the
 * grid works out its own cells. Both paths measure the children, settle the group's size through
 * Fit if asked to, and then position each child through PlaceAt. Offsets are counted from the
 * top-left corner with y growing downwards until PlaceAt flips the sign.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

namespace oj {

void Codec<Padding>::Load(Padding& p, const DataNode& n, LoadContext&) {
  // A single number pads all four sides alike; anything else must be a sequence of exactly four.
  if (n.IsScalar()) {
    float v = ParseFloat(n);
    p = {v, v, v, v};
    return;
  }
  if (!n.IsSequence() || n.items.size() != 4) ThrowBadValue(n, "[left, right, top, bottom]");
  p = {ParseFloat(n.items[0]), ParseFloat(n.items[1]), ParseFloat(n.items[2]), ParseFloat(n.items[3])};
}

namespace {

Vec2 SizeOf(const RectTransform& rt) {
  Vec2 s = rt.rect().size;
  // The size delta stands in only when both axes are zero; a rectangle that is flat on one axis is
  // kept as it is.
  return s == Vec2(0, 0) ? rt.sizeDelta() : s;
}

void SetSize(RectTransform& rt, UiAxis axis, float value) {
  int i = static_cast<int>(axis);
  if (std::abs(SizeOf(rt)[i] - value) > 0.001f) rt.SetSizeWithCurrentAnchors(axis, value);
}

// Reads the enum value as row * 3 + column: 5 gives 1.0 here and 0.5 in Vertical.
float Horizontal(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float Vertical(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace

std::vector<RectTransform*> LayoutGroup::Children(const RectTransform& self) {
  std::vector<RectTransform*> out;
  for (Transform* c : self.transform().children())
    if (c->gameObject().activeSelf())
      if (auto* rt = c->gameObject().GetComponent<RectTransform>()) out.push_back(rt);
  return out;
}

void LayoutGroup::PlaceAt(RectTransform& child, float x, float y) {
  Vec2 s = SizeOf(child);
  Vec2 corner{0, 1};
  // Joining the anchors at one point removes the span they added to the size, so the size measured
  // beforehand is written back as the size delta.
  if (child.anchorMin != corner || child.anchorMax != corner) {
    child.SetAnchors(corner, corner);
    child.SetSizeDelta(s);
  }
  // From the top-left corner to the pivot, with y turned upwards: a 100 x 40 child with a centred
  // pivot placed at (10, 20) gets (60, -40).
  Vec2 want{x + child.pivot.x * s.x, -(y + (1 - child.pivot.y) * s.y)};
  if (glm::any(glm::greaterThan(glm::abs(child.anchoredPosition() - want), Vec2(0.001f))))
    child.SetAnchoredPosition(want);
}

bool LayoutGroup::Fit(RectTransform& self, UiAxis axis, float value) {
  int i = static_cast<int>(axis);
  if (std::abs(self.rect().size[i] - value) <= 0.001f) return false;
  self.SetSizeWithCurrentAnchors(axis, value);
  return true;
}

bool LayoutGroup::ArrangeLine(RectTransform& self, UiAxis along, float spacing, bool stretchAcross) {
  const int m = static_cast<int>(along);  // the axis the children follow each other on
  const int c = 1 - m;                    // the axis they are aligned on
  const UiAxis across = static_cast<UiAxis>(c);
  const Vec2 lead{padding.left, padding.top}, trail{padding.right, padding.bottom};
  const Vec2 share{Horizontal(childAlignment), Vertical(childAlignment)};
  auto kids = Children(self);
  Vec2 box = self.rect().size;
  float inner = box[c] - lead[c] - trail[c];
  float total = lead[m] + trail[m];
  for (size_t i = 0; i < kids.size(); ++i) {
    if (stretchAcross) SetSize(*kids[i], across, inner);
    // Spacing goes between children only: sizes 30 and 50 with spacing 10 and padding 5 at both
    // ends total 100.
    total += SizeOf(*kids[i])[m] + (i ? spacing : 0);
  }
  bool resized = fitContent && Fit(self, along, total);
  // A fitted group has no spare room to share. Otherwise a box of 200 with a total of 100 and
  // centre alignment starts 50 past the padding; children that overflow start right at the
  // padding.
  float next = lead[m] + (fitContent ? 0 : std::max(0.0f, box[m] - total) * share[m]);
  for (RectTransform* k : kids) {
    Vec2 s = SizeOf(*k);
    Vec2 at;
    at[m] = next;
    at[c] = lead[c] + (inner - s[c]) * share[c];
    PlaceAt(*k, at.x, at.y);
    next += s[m] + spacing;
  }
  return resized;
}

bool VerticalLayoutGroup::Arrange(RectTransform& self) {
  return ArrangeLine(self, UiAxis::Vertical, spacing, controlChildWidth);
}

bool HorizontalLayoutGroup::Arrange(RectTransform& self) {
  return ArrangeLine(self, UiAxis::Horizontal, spacing, controlChildHeight);
}

bool GridLayoutGroup::Arrange(RectTransform& self) {
  auto kids = Children(self);
  Vec2 box = self.rect().size;
  float inner = box.x - padding.left - padding.right;
  // The last column needs no spacing after it, so one is added to the width first: 840 inside,
  // with cells of 410 and spacing 20, gives 860 / 430 = 2 columns.
  int cols =
      columns > 0 ? columns : std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
  int n = static_cast<int>(kids.size());
  // Rounds up, so 5 children in 2 columns take 3 rows.
  int rows = (n + cols - 1) / cols;
  // A single short row is aligned by the columns it fills, not by all that would fit.
  int usedCols = std::min(cols, std::max(n, 1));
  float gridW = static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x;
  float gridH = rows ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y : 0;
  float total = padding.top + gridH + padding.bottom;
  bool resized = fitContent && Fit(self, UiAxis::Vertical, total);
  float x0 = padding.left + (inner - gridW) * Horizontal(childAlignment);
  float y0 = padding.top + (fitContent ? 0 : std::max(0.0f, box.y - total) * Vertical(childAlignment));
  for (int i = 0; i < n; ++i) {
    RectTransform& k = *kids[static_cast<size_t>(i)];
    SetSize(k, UiAxis::Horizontal, cellSize.x);
    SetSize(k, UiAxis::Vertical, cellSize.y);
    PlaceAt(k, x0 + static_cast<float>(i % cols) * (cellSize.x + spacing.x),
            y0 + static_cast<float>(i / cols) * (cellSize.y + spacing.y));
  }
  return resized;
}

}  // namespace oj
