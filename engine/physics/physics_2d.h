#pragma once
// The 2-D physics world: steps the bodies at the fixed logic rate, keeps bodies and transforms in
// step both ways, raises trigger and collision callbacks (contact_handler_2d.h) and answers
// overlap queries.
//
// Each physics step: transforms moved since the last one move their bodies, fields changed by
// scripts reach the bodies, MovePosition targets become velocities, the world advances by the
// frame's game time, dynamic and kinematic bodies write their pose back, and contacts are
// compared with the last step's to raise enter, stay and exit.
#include <memory>
#include <vector>

#include "engine/core/engine.h"

namespace oj {

class Collider2D;
class Rigidbody2D;
class HingeJoint2D;

// Every layer; a layer mask has bit n set for GameObject::layer n.
constexpr int kAllLayers = ~0;

class Physics2D : public System {
 public:
  explicit Physics2D(Engine& engine);
  SystemOrder order() const override { return SystemOrder::Physics; }
  ~Physics2D() override;

  // The physics of the running engine.
  static Physics2D& Current();

  Vec2 gravity() const;  // units a second squared
  void SetGravity(Vec2 g);

  // Overlap queries over enabled colliders (triggers included) on the layers of the mask. The
  // single forms return the collider of smallest world z; the lists are sorted that way.
  Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);
  Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0, int layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees = 0, int layerMask = kAllLayers);
  Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers);

  // Brings bodies and shapes in line with transforms and fields now; queries do this first.
  void SyncTransforms();

  void OnFixedStep() override;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class HingeJoint2D;
  struct World;

  void Add(Collider2D& c);
  void Remove(Collider2D& c);
  void Add(Rigidbody2D& rb);
  void Remove(Rigidbody2D& rb);
  void Add(HingeJoint2D& j);
  void Remove(HingeJoint2D& j);

  Engine& engine_;
  std::unique_ptr<World> world_;
};

}  // namespace oj
