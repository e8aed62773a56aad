/*
 * Registers hinges with the physics system, which makes and destroys the Box2D joint; this side
 * only reads the angle back.
 */
#include "engine/physics/hinge_joint_2d.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace oj {

void HingeJoint2D::OnEnable() { engine().system<Physics2D>().Add(*this); }

void HingeJoint2D::OnDisable() {
  if (auto* physics = engine().findSystem<Physics2D>()) physics->Remove(*this);
}

float HingeJoint2D::jointAngle() const {
  // Without a joint the angle reads 0, so check connected() to tell the cases apart.
  if (!joint_) return 0;
  return glm::degrees(static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle());
}

}  // namespace oj
