/*
 * Keeps a Box2D world in step with the enabled bodies, colliders and hinges, and turns its
 * contacts into callbacks. A fixed step runs in order: Sync() carries transforms and changed
 * settings into Box2D, PrepareMoves() turns requested moves into velocities, the world steps,
 * WriteBack() returns poses to the transforms, and UpdateContacts() compares contacts with the
 * last step's to raise events. Queries call Sync() first, so they see transforms changed since
 * then. Components hold raw Box2D pointers, which the drop and destroy methods here must clear
 * when the objects behind them go.
 */
#include "engine/physics/physics_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_handler_2d.h"
#include "engine/physics/convex_pieces.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace oj {

namespace {

// Solver passes for each step; more of them give firmer contacts and joints at a higher cost.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kDefaultGravity = -9.81f;  // units a second squared
// Given to every fixture, since colliders have no friction setting. Box2D mixes two frictions by
// geometric mean, so any pair ends up with 0.4 again.
constexpr float kFriction = 0.4f;
// A shape whose local-to-body mapping moved less than this keeps its fixtures: rotating bodies
// bring float noise into the mapping, and remaking fixtures would drop their contacts.
constexpr float kShapeTolerance = 1e-4f;
constexpr float kTwoPi = 6.28318530718f;

b2Vec2 B(Vec2 v) { return {v.x, v.y}; }
Vec2 V(const b2Vec2& v) { return {v.x, v.y}; }

struct Pose {
  Vec2 p{0, 0};
  float angle = 0;  // radians
};

// The pose of a transform in the plane: its pivot, and the direction its local x axis takes.
Pose PoseOf(const Transform& t) {
  const Mat4& m = t.localToWorld();
  Pose pose;
  pose.p = {m[3][0], m[3][1]};
  // A zero x scale leaves no x direction, so the angle comes from the y axis instead: a y axis of
  // (-1, 0) gives atan2(1, 0), a quarter turn. With both axes zero the angle stays 0.
  if (m[0][0] != 0 || m[0][1] != 0) {
    pose.angle = std::atan2(m[0][1], m[0][0]);
  } else if (m[1][0] != 0 || m[1][1] != 0) {
    pose.angle = std::atan2(-m[1][0], m[1][1]);
  }
  return pose;
}

// A 2-D affine map x' = a x + c y + e, y' = b x + d y + f, kept as {a, b, c, d, e, f}.
struct Affine {
  float m[6] = {1, 0, 0, 1, 0, 0};
  Vec2 Apply(Vec2 p) const { return {m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]}; }
  // Lengths of the mapped axes, so a flip does not show: scales 2 and -3 give 2 and 3.
  float ScaleX() const { return std::hypot(m[0], m[1]); }
  float ScaleY() const { return std::hypot(m[2], m[3]); }
};

// From the local space of `t` to the frame of a body at `pose`: scale, shear, flips and child
// offsets end up in the shape, the rigid part in the body.
Affine LocalToBody(const Transform& t, const Pose& pose) {
  // Turns the world matrix back by the body's angle. With an x scale of -1 and no rotation,
  // PoseOf() reports a half turn; undoing it maps x to (1, 0) and y to (0, -1), so body and shape
  // together still give the mirrored x.
  const Mat4& w = t.localToWorld();
  float c = std::cos(pose.angle), s = std::sin(pose.angle);
  auto unrotate = [&](float x, float y) { return Vec2(c * x + s * y, -s * x + c * y); };
  Vec2 c0 = unrotate(w[0][0], w[0][1]);
  Vec2 c1 = unrotate(w[1][0], w[1][1]);
  Vec2 tr = unrotate(w[3][0] - pose.p.x, w[3][1] - pose.p.y);
  return {{c0.x, c0.y, c1.x, c1.y, tr.x, tr.y}};
}

// The comparison is a negated <= so that a NaN entry counts as changed.
bool Near(const Affine& a, const float (&b)[6]) {
  for (int i = 0; i < 6; ++i)
    if (!(std::abs(a.m[i] - b[i]) <= kShapeTolerance)) return false;
  return true;
}

// The pointer is the one Rebuild() stores in the fixture definition, so it must be a Collider2D
// and nothing else.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Colliders of one body (or, without a body, of one object) never meet each other.
const void* OwnerOf(const Collider2D& c) {
  if (c.attachedRigidbody()) return c.attachedRigidbody();
  return &c.gameObject();
}

bool OnLayers(const Collider2D& c, int mask) {
  // The full mask also accepts layers outside 0 to 31, which the bit test below refuses. A mask of
  // 5 accepts layers 0 and 2.
  if (mask == kAllLayers) return true;
  int layer = c.gameObject().layer;
  return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(mask) >> layer & 1u);
}

b2BodyType ToBox2D(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// Gathers the candidates of a box query; returning true keeps the query going. Box2D compares only
// bounding boxes here, so callers that need a real overlap must test the shapes afterwards.
class CollectFixtures : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
  std::vector<b2Fixture*> found;
};

enum class Phase { Enter, Stay, Exit };

}  // namespace

// The Box2D side of Physics2D. It owns the b2World but not the components in its lists, and it
// listens for joints and fixtures that Box2D destroys along with a body.
struct Physics2D::World : public b2DestructionListener {
  explicit World(Engine& e) : engine(e), world(b2Vec2(0, kDefaultGravity)) {
    world.SetDestructionListener(this);
    // A default definition is a static body at the origin. It gets no fixtures; it is there
    // because a Box2D joint needs two bodies.
    b2BodyDef def;
    ground = world.CreateBody(&def);
  }

  // A pair of colliders in contact, keyed by their serials (lower first) and whether it is a
  // trigger overlap.
  using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;
  // The colliders are held by Ref because callbacks run between finding a contact and reporting
  // it; Raise() checks both for null before use.
  struct Contact {
    Ref<Collider2D> a, b;
    Vec2 normal{0, 0};            // from a towards b
    Vec2 relativeVelocity{0, 0};  // b less a
    std::vector<Vec2> points;
  };

  // Box2D drops joints and fixtures of a body it destroys; forget them.
  void SayGoodbye(b2Joint* joint) override {
    // Box2D calls this only for joints that go with a destroyed body, not for a direct
    // DestroyJoint(), so DestroyJoint() below clears the pointer itself.
    auto* j = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer);
    if (j && j->joint_ == joint) j->joint_ = nullptr;
  }
  void SayGoodbye(b2Fixture* fixture) override {
    if (Collider2D* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
  }

  // ---- Bodies and shapes ------------------------------------------------------------------

  void Sync() {
    // The order matters. Colliders attach to bodies made in the first loop, rebuilt fixtures mark
    // a body's mass as dirty, so mass comes after them, and joints need the bodies on both sides.
    for (Rigidbody2D* rb : bodies) SyncBody(*rb);
    for (Collider2D* c : colliders) SyncCollider(*c);
    for (Rigidbody2D* rb : bodies) {
      if (rb->mass != rb->appliedMass_) rb->massDirty_ = true;
      if (rb->massDirty_) ApplyMass(*rb);
    }
    for (HingeJoint2D* j : joints) SyncJoint(*j);
  }

  // Makes the Box2D body on first sight, later passing on only what changed. The applied* fields
  // hold the values last handed over, so setting a public field is enough and takes effect at the
  // next sync.
  void SyncBody(Rigidbody2D& rb) {
    Pose pose = PoseOf(rb.transform());
    if (!rb.body_) {
      b2BodyDef def;
      def.type = ToBox2D(rb.bodyType);
      def.position = B(pose.p);
      def.angle = pose.angle;
      // RemoveBody() stores the velocities here when a body stops, so one that is enabled again
      // carries on moving. The spin is kept in degrees a second, whereas Box2D wants radians.
      def.linearVelocity = B(rb.pendingVelocity_);
      def.angularVelocity = glm::radians(rb.pendingSpin_);
      def.gravityScale = rb.gravityScale;
      def.linearDamping = std::max(0.0f, rb.linearDrag);
      def.angularDamping = std::max(0.0f, rb.angularDrag);
      def.fixedRotation = rb.freezeRotation;
      def.bullet = rb.collisionDetection == CollisionDetectionMode2D::Continuous;
      def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
      rb.body_ = world.CreateBody(&def);
      rb.appliedType_ = rb.bodyType;
      rb.appliedGravity_ = rb.gravityScale;
      rb.appliedLinearDrag_ = rb.linearDrag;
      rb.appliedAngularDrag_ = rb.angularDrag;
      rb.appliedFreeze_ = rb.freezeRotation;
      rb.appliedBullet_ = def.bullet;
      // Two poses are remembered: synced* is what the transform last gave and reveals outside
      // moves, body* is what Box2D last had and reveals movement by the step. They may differ by
      // rounding.
      rb.syncedPos_ = rb.bodyPos_ = pose.p;
      rb.syncedAngle_ = rb.bodyAngle_ = pose.angle;
      rb.massDirty_ = true;
      return;
    }
    b2Body* body = rb.body_;
    if (rb.bodyType != rb.appliedType_) {
      body->SetType(ToBox2D(rb.bodyType));
      rb.appliedType_ = rb.bodyType;
      // Box2D recomputes mass from the fixtures when the type changes, which discards the mass set
      // by ApplyMass().
      rb.massDirty_ = true;
      body->SetAwake(true);
    }
    if (rb.gravityScale != rb.appliedGravity_) {
      body->SetGravityScale(rb.gravityScale);
      rb.appliedGravity_ = rb.gravityScale;
      body->SetAwake(true);
    }
    if (rb.linearDrag != rb.appliedLinearDrag_) {
      body->SetLinearDamping(std::max(0.0f, rb.linearDrag));
      rb.appliedLinearDrag_ = rb.linearDrag;
    }
    if (rb.angularDrag != rb.appliedAngularDrag_) {
      body->SetAngularDamping(std::max(0.0f, rb.angularDrag));
      rb.appliedAngularDrag_ = rb.angularDrag;
    }
    if (rb.freezeRotation != rb.appliedFreeze_) {
      body->SetFixedRotation(rb.freezeRotation);
      rb.appliedFreeze_ = rb.freezeRotation;
      // Changing fixed rotation also resets the mass data, so the chosen mass has to be applied
      // again.
      rb.massDirty_ = true;
    }
    bool bullet = rb.collisionDetection == CollisionDetectionMode2D::Continuous;
    if (bullet != rb.appliedBullet_) {
      body->SetBullet(bullet);
      rb.appliedBullet_ = bullet;
    }
    // A transform moved by a script or a tween moves the body with it.
    if (pose.p != rb.syncedPos_ || pose.angle != rb.syncedAngle_) {
      // This places the body directly, without sweeping, and keeps its velocity. Exact comparison
      // works because WriteBack() stores the pose as the transform returns it, so the step's own
      // writes do not look like outside moves.
      body->SetTransform(B(pose.p), pose.angle);
      rb.syncedPos_ = rb.bodyPos_ = pose.p;
      rb.syncedAngle_ = rb.bodyAngle_ = pose.angle;
      WakeAround(body);
    }
  }

  // The search stops at the first Rigidbody2D it meets. If that one is not running the collider is
  // static, even when a running body sits further up.
  static Rigidbody2D* AttachedBodyOf(const Collider2D& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent())
      if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>()) return rb->isActiveAndEnabled() ? rb : nullptr;
    return nullptr;
  }

  // Puts the collider on the right body, moves its own static body if it has one, and remakes the
  // fixtures only when trigger flag, mapping or shape changed.
  void SyncCollider(Collider2D& c) {
    Rigidbody2D* want = AttachedBodyOf(c);
    if (want && !want->body_) want = nullptr;  // enabled in the middle of a sync: joins it next time
    // A collider leaves its current body when its attachment changed, when the attached
    // Rigidbody2D has a different Box2D body now, or when it should be static but sits on a body
    // it does not own.
    if (c.body_ && (want != c.attached_ || (want && c.body_ != want->body_) || (!want && !c.ownBody_))) Drop(c);
    Pose pose = PoseOf(c.transform());
    if (!c.body_) {
      c.attached_ = want;
      if (want) {
        c.body_ = want->body_;
        c.ownBody_ = false;
      } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = B(pose.p);
        def.angle = pose.angle;
        c.body_ = world.CreateBody(&def);
        c.ownBody_ = true;
        c.syncedPos_ = pose.p;
        c.syncedAngle_ = pose.angle;
      }
    }
    // Only an own static body is moved here; an attached body has been placed by SyncBody()
    // already.
    if (c.ownBody_ && (pose.p != c.syncedPos_ || pose.angle != c.syncedAngle_)) {
      c.body_->SetTransform(B(pose.p), pose.angle);
      c.syncedPos_ = pose.p;
      c.syncedAngle_ = pose.angle;
      WakeAround(c.body_);
    }
    // Past the check above, a collider without its own body has a non-null `want`. Taking both
    // poses from transforms keeps the mapping steady: a body at x 5 with a child at x 6 gives an
    // offset of 1, and still does after both move by 2.
    Pose bodyPose = c.ownBody_ ? Pose{c.syncedPos_, c.syncedAngle_} : Pose{want->syncedPos_, want->syncedAngle_};
    Affine m = LocalToBody(c.transform(), bodyPose);
    ColliderShape2D shape = c.LocalShape();
    // Leaving early keeps the fixtures and with them Box2D's contacts.
    if (c.built_ && c.builtTrigger_ == c.isTrigger && Near(m, c.builtMatrix_) && shape == c.builtShape_) return;
    Rebuild(c, m, std::move(shape));
  }

  void Rebuild(Collider2D& c, const Affine& m, ColliderShape2D shape) {
    DestroyFixtures(c);
    b2FixtureDef def;
    // The density only shapes the mass distribution; ApplyMass() scales the total to the body's
    // own mass.
    def.density = 1;
    def.friction = kFriction;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    if (shape.circle) {
      // A circle fixture cannot be an ellipse, so the larger scale wins, as in
      // Collider2D::bounds().
      float r = std::abs(shape.radius) * std::max(m.ScaleX(), m.ScaleY());
      Vec2 centre = m.Apply(shape.center);
      if (r > b2_linearSlop && std::isfinite(centre.x) && std::isfinite(centre.y)) {
        b2CircleShape circle;
        circle.m_p = B(centre);
        circle.m_radius = r;
        // CreateFixture() copies the shape, so a local one will do.
        def.shape = &circle;
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
      }
    } else {
      std::vector<Vec2> outline;
      outline.reserve(shape.points.size());
      // The outline is mapped before it is split, so the weld distance and least area apply to the
      // size it has in the world, and convexity is judged after shear and flips.
      for (const Vec2& p : shape.points) outline.push_back(m.Apply(p));
      for (const auto& piece : ConvexPieces(outline)) {
        b2PolygonShape poly;
        if (!MakePolygon(piece, &poly)) continue;
        def.shape = &poly;
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
      }
    }
    // Recorded even when no fixture came out. A finite shape scaled to nothing is then left alone
    // until its shape, mapping or trigger flag changes, rather than being tried at each sync.
    c.built_ = true;
    c.builtTrigger_ = c.isTrigger;
    c.builtShape_ = std::move(shape);
    std::copy(std::begin(m.m), std::end(m.m), std::begin(c.builtMatrix_));
    if (c.attached_) c.attached_->massDirty_ = true;
    WakeAround(c.body_);
  }

  void DestroyFixtures(Collider2D& c) {
    if (!c.body_) return;
    // Neighbours are woken first, because the search uses the bounding boxes of the fixtures about
    // to go.
    if (!c.fixtures_.empty()) WakeAround(c.body_);
    for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    c.fixtures_.clear();
    if (c.attached_) c.attached_->massDirty_ = true;
  }

  // Takes the collider's fixtures (and its own body) away; the next sync makes them anew.
  void Drop(Collider2D& c) {
    // Must come first: it needs `body_` to destroy the fixtures and `attached_` to mark the mass
    // as dirty. An attached body itself is left alone, as it belongs to its Rigidbody2D.
    DestroyFixtures(c);
    if (c.ownBody_ && c.body_) world.DestroyBody(c.body_);
    c.body_ = nullptr;
    c.ownBody_ = false;
    c.attached_ = nullptr;
    c.built_ = false;
  }

  // Lets Box2D work out mass and inertia from the fixtures at density 1, then scales both. A
  // centred 2 by 1 box has mass 2 and inertia 0.833; a `mass` of 6 triples the inertia to 2.5.
  void ApplyMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    rb.appliedMass_ = rb.mass;
    if (!rb.body_ || rb.body_->GetType() != b2_dynamicBody) return;
    rb.body_->ResetMassData();
    b2MassData md;
    rb.body_->GetMassData(&md);
    // Zero, negative and NaN masses become this small positive one.
    float mass = rb.mass > 1e-4f ? rb.mass : 1e-4f;
    if (md.mass > 0) {
      md.I *= mass / md.mass;
    } else {
      // With no mass from fixtures there is nothing to scale. Zero inertia means torques do not
      // turn the body, and its centre of mass is its origin.
      md.I = 0;
      md.center.SetZero();
    }
    md.mass = mass;
    rb.body_->SetMassData(&md);
  }

  // Wakes the dynamic bodies near a body's shapes: sleeping bodies would not notice a shape
  // that moved into them or away from under them.
  void WakeAround(b2Body* body) {
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
    // Works on the fixtures' present bounding boxes, so call it after a move or rebuild but before
    // removing fixtures. Boxes may overlap where shapes do not; waking such a body costs only a
    // little time.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      CollectFixtures q;
      world.QueryAABB(&q, f->GetAABB(0));
      for (b2Fixture* o : q.found)
        if (o->GetBody()->GetType() == b2_dynamicBody) o->GetBody()->SetAwake(true);
    }
  }

  // Detaches everything that points at the body before destroying it. Its colliders stay
  // registered, and the next sync gives those still enabled another body or a static one of their
  // own.
  void RemoveBody(Rigidbody2D& rb) {
    for (Collider2D* c : colliders)
      if (c->attached_ == &rb || (rb.body_ && c->body_ == rb.body_)) Drop(*c);
    if (rb.body_) {
      for (HingeJoint2D* j : joints)
        if (j->joint_ && (j->bodyA_ == rb.body_ || j->bodyB_ == rb.body_)) DestroyJoint(*j);
      // Read before the body goes, for SyncBody() to start from if the component is enabled again.
      rb.pendingVelocity_ = V(rb.body_->GetLinearVelocity());
      rb.pendingSpin_ = glm::degrees(rb.body_->GetAngularVelocity());
      world.DestroyBody(rb.body_);
      rb.body_ = nullptr;
    }
    // Requested moves do not outlive the body.
    rb.hasMove_ = rb.hasTurn_ = rb.restoreVelocity_ = false;
  }

  // ---- Joints -----------------------------------------------------------------------------

  void SyncJoint(HingeJoint2D& j) {
    Rigidbody2D* own = j.gameObject().GetComponent<Rigidbody2D>();
    b2Body* b = own && own->isActiveAndEnabled() ? own->body_ : nullptr;
    Rigidbody2D* other = j.connectedBody.get();
    // An empty `connectedBody` means the ground, but one that is set and not running gives null.
    // The hinge then has no joint until that body runs, rather than being pinned to the world.
    b2Body* a = other ? (other->isActiveAndEnabled() ? other->body_ : nullptr) : ground;
    // Box2D fixes bodies, anchors and the collision flag when a joint is made, so a change to any
    // of them needs a new joint. Limits and motor can be altered in place, as below.
    if (j.joint_ &&
        (j.bodyA_ != a || j.bodyB_ != b || j.anchor != j.builtAnchor_ || j.connectedAnchor != j.builtConnectedAnchor_ ||
         j.autoConfigureConnectedAnchor != j.builtAuto_ || j.enableCollision != j.builtCollision_))
      DestroyJoint(j);
    // Both bodies must exist and differ: Box2D does not allow a joint from a body to itself.
    if (!j.joint_ && a && b && a != b) CreateJoint(j, a, b, other);
    if (auto* hinge = static_cast<b2RevoluteJoint*>(j.joint_)) {
      // Box2D asserts that the lower limit is not above the upper, so the two are put in order: a
      // `lowerAngle` of 30 with an `upperAngle` of -10 gives -10 to 30.
      float lo = glm::radians(std::min(j.lowerAngle, j.upperAngle));
      float hi = glm::radians(std::max(j.lowerAngle, j.upperAngle));
      if (hinge->IsLimitEnabled() != j.useLimits) hinge->EnableLimit(j.useLimits);
      if (hinge->GetLowerLimit() != lo || hinge->GetUpperLimit() != hi) hinge->SetLimits(lo, hi);
      if (hinge->IsMotorEnabled() != j.useMotor) hinge->EnableMotor(j.useMotor);
      float speed = glm::radians(j.motorSpeed);
      if (hinge->GetMotorSpeed() != speed) hinge->SetMotorSpeed(speed);
      float torque = std::max(0.0f, j.maxMotorTorque);
      if (hinge->GetMaxMotorTorque() != torque) hinge->SetMaxMotorTorque(torque);
    }
  }

  void CreateJoint(HingeJoint2D& j, b2Body* a, b2Body* b, Rigidbody2D* other) {
    Vec3 anchorWorld = j.transform().TransformPoint(Vec3(j.anchor, 0));
    Vec2 wa(anchorWorld);
    Vec2 wc;
    if (j.autoConfigureConnectedAnchor) {
      wc = wa;
      // The computed anchor is written back to the public field before the built copy is taken
      // below, so the next SyncJoint() sees no difference and keeps the joint.
      j.connectedAnchor = other ? Vec2(other->transform().InverseTransformPoint(anchorWorld)) : wa;
    } else {
      // Without another body the connected anchor is already a world point.
      wc = other ? Vec2(other->transform().TransformPoint(Vec3(j.connectedAnchor, 0))) : j.connectedAnchor;
    }
    b2RevoluteJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    // Both world points go into body space, which relies on the bodies having been synced before
    // the joints.
    def.localAnchorA = a->GetLocalPoint(B(wc));
    def.localAnchorB = b->GetLocalPoint(B(wa));
    // Makes the present pose the zero of the joint angle: bodies at 30 and 50 degrees store 20, so
    // jointAngle() starts at 0 and the limits count from there.
    def.referenceAngle = b->GetAngle() - a->GetAngle();
    def.collideConnected = j.enableCollision;
    def.enableLimit = j.useLimits;
    def.lowerAngle = glm::radians(std::min(j.lowerAngle, j.upperAngle));
    def.upperAngle = glm::radians(std::max(j.lowerAngle, j.upperAngle));
    def.enableMotor = j.useMotor;
    def.motorSpeed = glm::radians(j.motorSpeed);
    def.maxMotorTorque = std::max(0.0f, j.maxMotorTorque);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = world.CreateJoint(&def);
    j.bodyA_ = a;
    j.bodyB_ = b;
    j.builtAnchor_ = j.anchor;
    j.builtConnectedAnchor_ = j.connectedAnchor;
    j.builtAuto_ = j.autoConfigureConnectedAnchor;
    j.builtCollision_ = j.enableCollision;
    // Box2D does not wake bodies when a joint is made, so sleeping ones would ignore it.
    a->SetAwake(true);
    b->SetAwake(true);
  }

  // Does nothing harmful when no joint exists, so Remove() can call it for a hinge that never
  // connected.
  void DestroyJoint(HingeJoint2D& j) {
    if (j.joint_) world.DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    j.bodyA_ = j.bodyB_ = nullptr;
  }

  // ---- The step ---------------------------------------------------------------------------

  // MovePosition and MoveRotation become the velocities that reach the target in this step, so
  // that the body is swept and collides on the way; its own velocities come back afterwards.
  void PrepareMoves(float dt) {
    for (Rigidbody2D* rb : bodies) {
      if (!rb->body_ || (!rb->hasMove_ && !rb->hasTurn_)) continue;
      b2Body* body = rb->body_;
      bool dynamic = body->GetType() == b2_dynamicBody;
      // Both velocities are saved even if only one is replaced, because WriteBack() restores the
      // pair.
      rb->savedVelocity_ = V(body->GetLinearVelocity());
      rb->savedSpin_ = body->GetAngularVelocity();
      rb->restoreVelocity_ = true;
      if (rb->hasMove_) {
        Vec2 v = (rb->moveTarget_ - V(body->GetPosition())) / dt;
        if (dynamic) {
          // Box2D adds gravity during the step, so it is taken off beforehand. Without damping,
          // rising 0.1 units in 0.02 seconds under -9.81 asks for 5 + 0.1962 units a second.
          // Kinematic bodies feel no gravity and need none of this.
          v -= V(world.GetGravity()) * body->GetGravityScale() * dt;
          v *= 1 + dt * body->GetLinearDamping();
        }
        body->SetLinearVelocity(B(v));
      }
      if (rb->hasTurn_) {
        // The remainder picks the shorter way round: from 350 to 10 degrees the difference of -340
        // becomes a turn of +20. The values here are in radians.
        float turn = std::remainder(rb->turnTarget_ - body->GetAngle(), kTwoPi);
        float w = turn / dt;
        if (dynamic) w *= 1 + dt * body->GetAngularDamping();
        body->SetAngularVelocity(w);
      }
      // A request lasts for one step; a body that should keep following a target must be asked
      // again.
      rb->hasMove_ = rb->hasTurn_ = false;
      body->SetAwake(true);
    }
  }

  void WriteBack() {
    for (Rigidbody2D* rb : bodies) {
      b2Body* body = rb->body_;
      if (!body) continue;
      if (rb->restoreVelocity_) {
        // Both velocities return to what they were before PrepareMoves(), whatever the step did to
        // them.
        body->SetLinearVelocity(B(rb->savedVelocity_));
        body->SetAngularVelocity(rb->savedSpin_);
        rb->restoreVelocity_ = false;
      }
      if (body->GetType() == b2_staticBody) continue;
      Vec2 p = V(body->GetPosition());
      float a = body->GetAngle();
      // A body the step did not move leaves its transform untouched.
      if (p == rb->bodyPos_ && a == rb->bodyAngle_) continue;
      Transform& t = rb->transform();
      // Only the change in angle is applied, around the world z axis, so a tilt out of the plane
      // survives. Going from 10 to 15 degrees adds a turn of 5.
      if (a != rb->bodyAngle_) t.SetRotation(glm::angleAxis(a - rb->bodyAngle_, Vec3(0, 0, 1)) * t.rotation());
      if (p != rb->bodyPos_) t.SetPosition(Vec3(p, t.position().z));
      rb->bodyPos_ = p;
      rb->bodyAngle_ = a;
      // The pose is read back because going through the transform can round it. Storing the body's
      // own values could make the next sync mistake that rounding for an outside move.
      Pose synced = PoseOf(t);
      rb->syncedPos_ = synced.p;
      rb->syncedAngle_ = synced.angle;
    }
  }

  // ---- Contacts ---------------------------------------------------------------------------

  static Key KeyOf(const Collider2D& a, const Collider2D& b, bool trigger) {
    // Either argument order gives the same key: serials 7 and 3 become (3, 7). The flag keeps a
    // trigger overlap apart from a collision of the same pair.
    return a.serial_ < b.serial_ ? Key{a.serial_, b.serial_, trigger} : Key{b.serial_, a.serial_, trigger};
  }

  // Solid pairs come from Box2D's contact list. Trigger pairs are tested separately, because Box2D
  // makes no contact unless one of the bodies is dynamic, while triggers must also notice static
  // and kinematic ones.
  std::map<Key, Contact> FindContacts() {
    std::map<Key, Contact> found;
    for (b2Contact* ct = world.GetContactList(); ct; ct = ct->GetNext()) {
      if (!ct->IsTouching() || !ct->IsEnabled()) continue;
      b2Fixture* fa = ct->GetFixtureA();
      b2Fixture* fb = ct->GetFixtureB();
      if (fa->IsSensor() || fb->IsSensor()) continue;
      Collider2D* ca = ColliderOf(fa);
      Collider2D* cb = ColliderOf(fb);
      if (!ca || !cb || ca == cb) continue;
      b2WorldManifold wm;
      ct->GetWorldManifold(&wm);
      Vec2 normal = V(wm.normal);
      // Put in serial order to match the key. The fixtures swap as well, since the relative
      // velocity below is read from their bodies, and the normal turns round to keep pointing from
      // a to b.
      if (cb->serial_ < ca->serial_) {
        std::swap(ca, cb);
        std::swap(fa, fb);
        normal = -normal;
      }
      // Two colliders can share several contacts, one for each pair of touching convex pieces.
      // They merge into one entry: the first sets normal and velocity, and all of them add their
      // points.
      auto [it, fresh] = found.try_emplace(Key{ca->serial_, cb->serial_, false});
      Contact& k = it->second;
      int n = ct->GetManifold()->pointCount;
      if (fresh) {
        k.a = ca;
        k.b = cb;
        k.normal = normal;
        b2Vec2 at = n > 0 ? wm.points[0] : fb->GetBody()->GetPosition();
        k.relativeVelocity =
            V(fb->GetBody()->GetLinearVelocityFromWorldPoint(at) - fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
      }
      for (int i = 0; i < n; ++i) k.points.push_back(V(wm.points[i]));
    }
    for (Collider2D* c : colliders) {
      if (!c->isTrigger) continue;
      for (b2Fixture* f : c->fixtures_) {
        CollectFixtures q;
        world.QueryAABB(&q, f->GetAABB(0));
        for (b2Fixture* o : q.found) {
          Collider2D* oc = ColliderOf(o);
          if (!oc || oc == c || OwnerOf(*oc) == OwnerOf(*c)) continue;
          Key key = KeyOf(*c, *oc, true);
          // The pair may be known already, through another piece or because both colliders are
          // triggers.
          if (found.count(key)) continue;
          if (!b2TestOverlap(f->GetShape(), 0, o->GetShape(), 0, f->GetBody()->GetTransform(),
                             o->GetBody()->GetTransform()))
            continue;
          Contact& k = found[key];
          // The same order as in the key. Normal, velocity and points stay at their defaults, as
          // trigger callbacks receive only the other collider.
          k.a = c->serial_ < oc->serial_ ? c : oc;
          k.b = c->serial_ < oc->serial_ ? oc : c;
        }
      }
    }
    return found;
  }

  // Compares the new contacts with the stored ones. For stored pairs A and B and new pairs B and C
  // it queues exit A, enter C, stay B, in that order.
  void UpdateContacts() {
    std::map<Key, Contact> next = FindContacts();
    struct Pending {
      Phase phase;
      Key key;
      Contact contact;
    };
    // Events are copied into a list before any is raised, because a callback can disable a
    // collider and so change `contacts` through ExitAll().
    std::vector<Pending> events;
    for (auto& [key, k] : contacts)
      if (!next.count(key)) events.push_back({Phase::Exit, key, k});
    for (auto& [key, k] : next)
      if (!contacts.count(key)) events.push_back({Phase::Enter, key, k});
    for (auto& [key, k] : next)
      if (contacts.count(key)) events.push_back({Phase::Stay, key, k});
    // Replaced before the callbacks run, so ExitAll() works on current pairs. A pair that has just
    // ended is no longer in it and cannot have its exit raised twice.
    contacts = std::move(next);
    for (const Pending& e : events) {
      // A callback may have switched a collider off meanwhile; its exit has then been raised.
      if (e.phase != Phase::Exit && !contacts.count(e.key)) continue;
      Raise(e.phase, std::get<2>(e.key), e.contact);
    }
  }

  // Raises the exits of every contact of a collider that stops, at once.
  void ExitAll(const Collider2D& c) {
    // The pairs are taken out before any callback runs. A callback may stop another collider and
    // enter this method again, which would upset a loop still walking the map.
    std::vector<std::pair<Key, Contact>> gone;
    for (auto it = contacts.begin(); it != contacts.end();) {
      if (std::get<0>(it->first) == c.serial_ || std::get<1>(it->first) == c.serial_) {
        gone.emplace_back(it->first, std::move(it->second));
        it = contacts.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& [key, k] : gone) {
      k.points.clear();
      Raise(Phase::Exit, std::get<2>(key), k);
    }
  }

  void Raise(Phase phase, bool trigger, const Contact& k) {
    Collider2D* a = k.a.get();
    Collider2D* b = k.b.get();
    if (!a || !b) return;
    // Enter and stay need both colliders running, but exits go out regardless, since stopping a
    // collider is itself a reason for one.
    if (phase != Phase::Exit && (!a->isActiveAndEnabled() || !b->isActiveAndEnabled())) return;
    if (trigger) {
      Send(*a,
           phase == Phase::Enter  ? "OnTriggerEnter2D"
           : phase == Phase::Stay ? "OnTriggerStay2D"
                                  : "OnTriggerExit2D",
           [&](ContactHandler2D& h) { TriggerCall(h, phase, *b); });
      // The first side's callbacks may have destroyed either collider, so both are checked again.
      if (!k.b.get() || !k.a.get()) return;
      Send(*b,
           phase == Phase::Enter  ? "OnTriggerEnter2D"
           : phase == Phase::Stay ? "OnTriggerStay2D"
                                  : "OnTriggerExit2D",
           [&](ContactHandler2D& h) { TriggerCall(h, phase, *a); });
      return;
    }
    // The stored values run from a to b, so one side gets them reversed. For a floor a under a box
    // b the normal is (0, 1): the box receives (0, 1) and the floor (0, -1).
    Collision2D toA{b, a, -k.normal, k.relativeVelocity, k.points};
    Collision2D toB{a, b, k.normal, -k.relativeVelocity, k.points};
    const char* name = phase == Phase::Enter  ? "OnCollisionEnter2D"
                       : phase == Phase::Stay ? "OnCollisionStay2D"
                                              : "OnCollisionExit2D";
    Send(*a, name, [&](ContactHandler2D& h) { CollisionCall(h, phase, toA); });
    if (!k.b.get() || !k.a.get()) return;
    Send(*b, name, [&](ContactHandler2D& h) { CollisionCall(h, phase, toB); });
  }

  static void TriggerCall(ContactHandler2D& h, Phase phase, Collider2D& other) {
    if (phase == Phase::Enter) h.OnTriggerEnter2D(other);
    if (phase == Phase::Stay) h.OnTriggerStay2D(other);
    if (phase == Phase::Exit) h.OnTriggerExit2D(other);
  }
  static void CollisionCall(ContactHandler2D& h, Phase phase, const Collision2D& c) {
    if (phase == Phase::Enter) h.OnCollisionEnter2D(c);
    if (phase == Phase::Stay) h.OnCollisionStay2D(c);
    if (phase == Phase::Exit) h.OnCollisionExit2D(c);
  }

  // Calls every running handler on the collider's object, and on its body's object when that is
  // another one. Objects on their way out or being hidden hear nothing.
  template <class Fn>
  static void Send(Collider2D& c, const char* what, Fn&& call) {
    GameObject* objects[2] = {&c.gameObject(), nullptr};
    if (Rigidbody2D* rb = c.attachedRigidbody(); rb && &rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
    for (GameObject* o : objects) {
      if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
      // Handlers are collected first, as a callback may add or remove components. Each one is
      // checked again just before its call, because an earlier callback may have stopped or
      // destroyed it.
      std::vector<Ref<Component>> handlers;
      for (auto& comp : o->components())
        if (dynamic_cast<ContactHandler2D*>(comp.get())) handlers.emplace_back(comp.get());
      for (auto& r : handlers) {
        Component* comp = r.get();
        if (!comp || !comp->isActiveAndEnabled() || comp->gameObject().destroyed()) continue;
        // An exception is logged and goes no further, so the remaining handlers still get their
        // call.
        try {
          call(*dynamic_cast<ContactHandler2D*>(comp));
        } catch (const std::exception& e) {
          LogError(comp->Describe() + ": " + what + ": " + e.what());
        } catch (...) {
          LogError(comp->Describe() + ": " + what + ": unknown exception");
        }
      }
    }
  }

  // ---- Queries ----------------------------------------------------------------------------

  template <class Test>
  std::vector<Collider2D*> Query(const b2AABB& box, int mask, Test&& test) {
    // Brings fixtures up to date first, so objects moved or enabled since the last step are found
    // where they are now.
    Sync();
    CollectFixtures q;
    world.QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found) {
      Collider2D* c = ColliderOf(f);
      // A collider made of several pieces is listed once. If one piece fails the test, the others
      // still get their turn. Triggers are not filtered out.
      if (!c || !OnLayers(*c, mask) || std::find(out.begin(), out.end(), c) != out.end()) continue;
      if (test(f)) out.push_back(c);
    }
    // Lowest z first, then enabling order, so results are stable and the single-result queries,
    // which take the front entry, return the collider with the lowest z.
    std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) {
      float zx = x->transform().position().z, zy = y->transform().position().z;
      return zx != zy ? zx < zy : x->serial_ < y->serial_;
    });
    return out;
  }

  std::vector<Collider2D*> QueryShape(const b2Shape& shape, const b2Transform& xf, int mask) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    return Query(box, mask, [&](b2Fixture* f) {
      // Box2D includes the thin skin it keeps around polygons, so shapes a hair apart also count
      // as overlapping.
      return b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform());
    });
  }

  Engine& engine;
  b2World world;
  b2Body* ground = nullptr;  // the world, for joints pinned to it
  // Sync() follows these raw pointers, so a component must be removed from its list before it is
  // destroyed.
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;  // running ones, in enabling order
  std::vector<HingeJoint2D*> joints;
  // Serials are not reused: a collider that is enabled again gets a new one and moves to the end
  // of the order.
  std::uint64_t nextSerial = 1;
  // Pairs found touching at the last step, less those ended since by ExitAll().
  std::map<Key, Contact> contacts;
};

// ---- Physics2D ------------------------------------------------------------------------------

Physics2D::Physics2D(Engine& engine) : engine_(engine), world_(std::make_unique<World>(engine)) {}
// Defined here because destroying the unique_ptr needs the complete World type.
Physics2D::~Physics2D() = default;

Physics2D& Physics2D::Current() { return Engine::Current().system<Physics2D>(); }

Vec2 Physics2D::gravity() const { return V(world_->world.GetGravity()); }

void Physics2D::SetGravity(Vec2 g) {
  world_->world.SetGravity(B(g));
  // Box2D does not wake sleeping bodies when gravity changes, so they would hang where they are.
  for (b2Body* b = world_->world.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

void Physics2D::SyncTransforms() { world_->Sync(); }

void Physics2D::OnFixedStep() {
  float dt = engine_.time().delta;
  // Written this way the test also turns away NaN; PrepareMoves() divides by dt and needs it above
  // zero.
  if (!(dt > 0)) return;  // time stands still: no physics and no contact callbacks
  World& w = *world_;
  w.Sync();
  w.PrepareMoves(dt);
  w.world.Step(dt, kVelocityIterations, kPositionIterations);
  w.WriteBack();
  // Runs last, so callbacks see transforms that already hold the result of this step.
  w.UpdateContacts();
}

// Only registers the collider; its body and fixtures appear at the next sync.
void Physics2D::Add(Collider2D& c) {
  c.serial_ = world_->nextSerial++;
  world_->colliders.push_back(&c);
}

void Physics2D::Remove(Collider2D& c) {
  World& w = *world_;
  w.Drop(c);
  // Taken off the list before the exit callbacks, since a query made inside one syncs every listed
  // collider and would build this one's fixtures again.
  std::erase(w.colliders, &c);
  w.ExitAll(c);
}

void Physics2D::Add(Rigidbody2D& rb) { world_->bodies.push_back(&rb); }

void Physics2D::Remove(Rigidbody2D& rb) {
  // Comes before the erase; colliders and hinges on this body are released here.
  world_->RemoveBody(rb);
  std::erase(world_->bodies, &rb);
}

void Physics2D::Add(HingeJoint2D& j) { world_->joints.push_back(&j); }

void Physics2D::Remove(HingeJoint2D& j) {
  world_->DestroyJoint(j);
  std::erase(world_->joints, &j);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  b2AABB box;
  // The search box is widened slightly because a point has no area; TestPoint() then decides
  // exactly.
  box.lowerBound = B(point) - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = B(point) + b2Vec2(b2_linearSlop, b2_linearSlop);
  return world_->Query(box, layerMask, [&](b2Fixture* f) { return f->TestPoint(B(point)); });
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, int layerMask) {
  auto all = OverlapBoxAll(center, size, angleDegrees, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, int layerMask) {
  // A box of no size is a point; keep a sliver so the shape stays valid.
  Vec2 half = glm::max(glm::abs(size) * 0.5f, Vec2(b2_linearSlop * 0.5f));
  b2PolygonShape box;
  // Box2D takes half sizes, and the sign of `size` has been dropped above, so a negative size
  // covers the same area.
  box.SetAsBox(half.x, half.y);
  b2Transform xf(B(center), b2Rot(glm::radians(angleDegrees)));
  return world_->QueryShape(box, xf, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
  b2CircleShape circle;
  circle.m_p.SetZero();
  // A negative radius counts as its positive value, and zero tests a single point.
  circle.m_radius = std::max(0.0f, std::abs(radius));
  b2Transform xf(B(center), b2Rot(0));
  return world_->QueryShape(circle, xf, layerMask);
}

}  // namespace oj
