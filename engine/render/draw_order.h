#pragma once
// The order renderers are drawn in: sorting layer, then order, then z (larger z further
// back), then creation. Pointer picks use it to find the topmost drawn renderer.
namespace oj {

class Renderer;

// Negative when `a` is drawn before (behind) `b`, positive when after, 0 only for one renderer.
int CompareDrawOrder(const Renderer& a, const Renderer& b);
// True when `a` is drawn before (behind) `b`.
inline bool DrawnBefore(const Renderer& a, const Renderer& b) { return CompareDrawOrder(a, b) < 0; }

}  // namespace oj
