/*
 * Compares two renderers key by key and moves to the next key only on a tie, so serial() settles
 * what layer, order and z leave equal.
 */
#include "engine/render/draw_order.h"

#include "engine/render/renderer.h"

namespace oj {

int CompareDrawOrder(const Renderer& a, const Renderer& b) {
  if (&a == &b) return 0;
  int la = a.sortingLayerIndex(), lb = b.sortingLayerIndex();
  if (la != lb) return la < lb ? -1 : 1;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder ? -1 : 1;
  float za = a.transform().position().z, zb = b.transform().position().z;
  if (za != zb) return za > zb ? -1 : 1;
  return a.serial() < b.serial() ? -1 : 1;
}

}  // namespace oj
