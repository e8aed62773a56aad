#pragma once
// A hinge that pins a point of this object's Rigidbody2D to a point of another body (or of the
// world), with optional angle limits and a motor. It may be added in content or at run time; the
// joint is made at the next physics update once both bodies exist, and made again if they change.
#include "engine/core/behaviour.h"

class b2Body;
class b2Joint;

namespace oj {

class Rigidbody2D;

class HingeJoint2D : public Component {
  DESCRIBE(HingeJoint2D, Component,
           Optional(connectedBody, anchor, connectedAnchor, autoConfigureConnectedAnchor, enableCollision, useLimits,
                    lowerAngle, upperAngle, useMotor, motorSpeed, maxMotorTorque))

  // Angle of this body relative to the connected one since the joint was made, degrees.
  float jointAngle() const;
  // Whether the joint is in force now.
  bool connected() const { return joint_ != nullptr; }

  Ref<Rigidbody2D> connectedBody;            // empty: pinned to the world
  Vec2 anchor{0, 0};                         // this object's local space, units
  Vec2 connectedAnchor{0, 0};                // the connected object's local space, or a world point
  bool autoConfigureConnectedAnchor = true;  // take connectedAnchor from where `anchor` is when made
  bool enableCollision = false;              // whether the two bodies still collide
  bool useLimits = false;
  float lowerAngle = 0;  // degrees
  float upperAngle = 0;  // degrees
  bool useMotor = false;
  float motorSpeed = 0;          // degrees a second
  float maxMotorTorque = 10000;  // newton-metres

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;

  b2Joint* joint_ = nullptr;
  b2Body* bodyA_ = nullptr;  // the connected body (or the world's ground)
  b2Body* bodyB_ = nullptr;  // this object's body
  Vec2 builtAnchor_{0, 0}, builtConnectedAnchor_{0, 0};
  bool builtAuto_ = true, builtCollision_ = false;
};

}  // namespace oj
