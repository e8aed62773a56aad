#pragma once
// A 2-D rigid body. Dynamic bodies fall and are pushed and write their pose back to the
// transform after each physics step; kinematic bodies move only by velocity or MovePosition;
// static bodies stay put. Moving the transform (by script or tween) moves the body at once, for
// every type. The body works in the xy plane: z is left as the transform has it.
#include "engine/core/behaviour.h"

class b2Body;

namespace oj {

OJ_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static)
// Continuous keeps fast bodies from passing through one another; against static and kinematic
// bodies a dynamic body is always swept.
OJ_ENUM(CollisionDetectionMode2D, Discrete, Continuous)

class Rigidbody2D : public Component {
  DESCRIBE(Rigidbody2D, Component,
           Optional(bodyType, mass, gravityScale, linearDrag, angularDrag, freezeRotation, collisionDetection))

  // World position and angle about z (degrees, [0, 360)) of the body.
  Vec2 position() const;
  float rotation() const;
  Vec2 velocity() const;  // units a second
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees a second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  // Moves the body there during the next physics step, so that it collides on the way.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);
  void AddForce(Vec2 force);  // newtons at the centre of mass, for the next step
  bool IsAwake() const;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1;             // kilograms; dynamic bodies only
  float gravityScale = 1;     // times the world's gravity
  float linearDrag = 0;       // velocity damping, per second
  float angularDrag = 0.05f;  // spin damping, per second
  bool freezeRotation = false;
  CollisionDetectionMode2D collisionDetection = CollisionDetectionMode2D::Continuous;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;

  b2Body* body_ = nullptr;
  // Pose last taken from or written to the transform, and the body's pose at that moment.
  Vec2 syncedPos_{0, 0};
  float syncedAngle_ = 0;
  Vec2 bodyPos_{0, 0};
  float bodyAngle_ = 0;
  // Fields as last given to the body.
  RigidbodyType2D appliedType_ = RigidbodyType2D::Dynamic;
  float appliedGravity_ = 1, appliedLinearDrag_ = 0, appliedAngularDrag_ = 0.05f, appliedMass_ = 1;
  bool appliedFreeze_ = false, appliedBullet_ = true;
  bool massDirty_ = true;
  // Velocities given before the body existed.
  Vec2 pendingVelocity_{0, 0};
  float pendingSpin_ = 0;
  // MovePosition / MoveRotation for the next step.
  bool hasMove_ = false, hasTurn_ = false;
  Vec2 moveTarget_{0, 0};
  float turnTarget_ = 0;  // radians
  bool restoreVelocity_ = false;
  Vec2 savedVelocity_{0, 0};
  float savedSpin_ = 0;
};

}  // namespace oj
