// A rope threaded through a chain of points: a pair of link objects per segment, built at
// start, and a line redrawn after every frame, so the rope follows the points wherever scripts
// or animations move them. Each segment starts 0.2 in front of its point.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"

namespace oj {

// Two references for a rope's link; nothing reads them.
class ItemRope : public Behaviour {
 public:
  DESCRIBE(ItemRope, Behaviour, Optional(join, rig))

  Ref<HingeJoint2D> join;
  Ref<Rigidbody2D> rig;
};

class Rope : public Behaviour {
 public:
  DESCRIBE(Rope, Behaviour, Optional(points, itemRope))

  static constexpr float kWidth = 0.3f;  // the line's width multiplier
  static constexpr int kCornerVertices = 5;
  static constexpr int kCapVertices = 3;
  static constexpr float kFrontZ = 0.2f;  // local z of each segment's first link

  std::vector<Ref<Transform>> points;  // the chain, in order
  Ref<ItemRope> itemRope;
  std::vector<Ref<Rigidbody2D>> rigs;  // the link bodies built at start
  Ref<LineRenderer> lineRender;
  std::vector<Ref<GameObject>> PointOb;  // the link objects, in drawing order

 protected:
  void Start() override {
    lineRender = gameObject().GetComponent<LineRenderer>();
    if (lineRender) {
      lineRender->widthMultiplier = kWidth;
      lineRender->numCornerVertices = kCornerVertices;
      lineRender->numCapVertices = kCapVertices;
      lineRender->textureScale = {1, 1};
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      GameObject* a = Link("link" + std::to_string(i) + "a", *points[i], {0, 0, kFrontZ});
      GameObject* b = Link("link" + std::to_string(i) + "b", *points[i + 1], {0, 0, 0});
      auto* hinge = b->AddComponent<HingeJoint2D>();
      hinge->autoConfigureConnectedAnchor = false;
      hinge->connectedBody = a->GetComponent<Rigidbody2D>();
    }
    if (lineRender) lineRender->SetPositionCount(static_cast<int>(PointOb.size()));
  }
  void LateUpdate() override {
    if (PointOb.size() >= 2 && PointOb[0] && PointOb[1]) {
      Transform& second = PointOb[1]->transform();
      Vec3 p = second.position();
      second.SetPosition({p.x, p.y, PointOb[0]->transform().position().z});
    }
    if (!lineRender) return;
    for (size_t k = 0; k < PointOb.size(); ++k)
      if (PointOb[k]) lineRender->SetPosition(static_cast<int>(k), PointOb[k]->transform().position());
  }

 private:
  GameObject* Link(std::string name, Transform& under, Vec3 local) {
    GameObject* o = engine().CreateObjectIn(gameObject().scene(), std::move(name), &under);
    o->transform().SetLocalPosition(local);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Static;
    rigs.emplace_back(body);
    PointOb.emplace_back(o);
    return o;
  }
};

}  // namespace oj
