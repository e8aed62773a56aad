#pragma once
// Which of two objects is drawn over the other, for choosing among pressed colliders of equal z.
// The drawing module installs its own ranking; until then the later object in hierarchy order
// (scenes in load order, then depth first) is taken as drawn over the earlier.
#include <functional>

namespace oj {

class GameObject;

using DrawnOverRanking = std::function<bool(const GameObject& a, const GameObject& b)>;

// An empty ranking brings back the hierarchy order.
void SetDrawnOverRanking(DrawnOverRanking ranking);
// True when `a` is drawn over `b`.
bool IsDrawnOver(const GameObject& a, const GameObject& b);
// True when `a` comes after `b` in hierarchy order.
bool IsLaterInHierarchy(const GameObject& a, const GameObject& b);

}  // namespace oj
