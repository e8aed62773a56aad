/*
 * Turns a received integer into an on or off state by comparing it, bounds included, with the
 * stored value, then applies that state to an object or a sprite.
 */
#include "kernel/int_script.h"

#include <stdexcept>
#include <string>

#include "engine/render/graphic_access.h"

namespace oj {
namespace {
template <class E>
bool Compare(E type, int val, int value) {
  switch (static_cast<int>(type)) {
    case 0:
      return val >= value;
    case 1:
      return val <= value;
  }
  // A number other than 0 or 1 in the scene data stops here instead of passing as false.
  throw std::out_of_range("unknown comparison " + std::to_string(static_cast<int>(type)));
}
}  // namespace

void IntScriptSetActive::OnChanged(int val) { gameObject().SetActive(Compare(type, val, value)); }

void IntScriptSetSprite::OnChanged(int val) {
  bool on = Compare(compareType, val, value);
  if (auto* p = GraphicAccess::SpriteOf(*image)) p->set(*image, on ? spriteOn : spriteOff);
}

}  // namespace oj
