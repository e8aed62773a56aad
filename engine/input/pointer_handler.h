#pragma once
// Press, drag and release on a collider. A behaviour that takes them derives from PointerHandler
// as well as Behaviour; its object needs a 2-D collider to be pressed:
//
//   class Lid : public Behaviour, public PointerHandler {
//     void OnPointerDown(const PointerEvent& e) override { ... }
//   };
//
// A press goes to every running handler on the object of the collider hit (see input.h for which
// one). Drag follows on every later frame while the pointer is held, moved or not, and release
// when it lifts; both keep going to that object after its collider is switched off, but only to
// handlers still running. Click follows release when the pointer lifts over the same collider.
#include "engine/core/math.h"

namespace oj {

class Collider2D;

struct PointerEvent {
  int pointer = 0;                 // 0 the mouse, 1 + n finger n
  Vec2 screen{0, 0};               // window pixels, origin top left, clamped to the viewport
  Vec3 world{0, 0, 0};             // the same point in the world, z 0
  Collider2D* collider = nullptr;  // the collider that was pressed (it may be off by now)
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*e*/) {}
  virtual void OnPointerDrag(const PointerEvent& /*e*/) {}
  virtual void OnPointerUp(const PointerEvent& /*e*/) {}
  virtual void OnPointerClick(const PointerEvent& /*e*/) {}
};

}  // namespace oj
