/*
 * Passes motion between game code and a Box2D body. While the body exists, getters read it and
 * convert radians to degrees; without one they fall back to the transform or the pending
 * velocities, which the setters record in either case. For bodies that are not static, move and
 * turn requests are only stored here, for the physics step to use.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_2d.h"

namespace oj {

void Rigidbody2D::OnEnable() { engine().system<Physics2D>().Add(*this); }

void Rigidbody2D::OnDisable() {
  // The null test lets a body be disabled when there is no physics system.
  if (auto* physics = engine().findSystem<Physics2D>()) physics->Remove(*this);
}

Vec2 Rigidbody2D::position() const {
  if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
  return Vec2(transform().position());
}

float Rigidbody2D::rotation() const {
  if (body_) return NormalizeDegrees(glm::degrees(body_->GetAngle()));
  return ZDegrees(transform().rotation());
}

Vec2 Rigidbody2D::velocity() const {
  if (body_) return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
  return pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  pendingVelocity_ = v;
  if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
  if (body_) return glm::degrees(body_->GetAngularVelocity());
  return pendingSpin_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  pendingSpin_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::MovePosition(Vec2 p) {
  // Velocity does not move a static body, so its transform is set at once, keeping z.
  if (bodyType == RigidbodyType2D::Static) {
    transform().SetPosition(Vec3(p, transform().position().z));
    return;
  }
  hasMove_ = true;
  moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (bodyType == RigidbodyType2D::Static) {
    Vec3 e = transform().eulerAngles();
    transform().SetEulerAngles(Vec3(e.x, e.y, degrees));
    return;
  }
  hasTurn_ = true;
  turnTarget_ = glm::radians(degrees);
}

void Rigidbody2D::AddForce(Vec2 force) {
  // Without a body the force is dropped, not kept as velocities are.
  if (body_) body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

}  // namespace oj
