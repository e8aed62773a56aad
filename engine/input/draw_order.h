#pragma once
// Which of two objects is drawn over the other, for choosing among pressed colliders of equal z:
// by the drawing order of their renderers when both draw, otherwise the later object in hierarchy
// order (scenes in load order, then depth first) counts as drawn over the earlier.
namespace oj {

class GameObject;

// True when `a` is drawn over `b`.
bool IsDrawnOver(const GameObject& a, const GameObject& b);
// True when `a` comes after `b` in hierarchy order.
bool IsLaterInHierarchy(const GameObject& a, const GameObject& b);

}  // namespace oj
