#pragma once
// Trigger and collision callbacks. A behaviour that wants them also derives from
// ContactHandler2D; the physics step calls every running one on the objects involved:
//
//   class Slot : public Behaviour, public ContactHandler2D {
//     void OnTriggerEnter2D(Collider2D& other) override { ... }
//   };
//
// Triggers: a pair of enabled colliders of which at least one is a trigger enters when their
// shapes first overlap at a physics step, stays while they overlap and exits when they part or
// when either collider stops (disabled, hidden or destroyed; that exit comes at once). Body types
// play no part, so objects moved by transform or tween, and colliders switched on around another,
// raise them too. Collisions: two solid colliders whose bodies touch (at least one dynamic).
// Calls go to the collider's own object and, when its rigid body sits on an ancestor, to that
// object too. Exits of a step come before its enters, and enters before stays.
#include <vector>

#include "engine/core/math.h"

namespace oj {

class Collider2D;

struct Collision2D {
  Collider2D* other = nullptr;  // the collider that was touched
  Collider2D* own = nullptr;    // the receiving object's collider
  Vec2 normal{0, 0};            // unit direction that pushes `own` away from `other`
  Vec2 relativeVelocity{0, 0};  // velocity of `other` less that of `own`, units a second
  std::vector<Vec2> points;     // world contact points; empty on exit
};

class ContactHandler2D {
 public:
  virtual ~ContactHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace oj
