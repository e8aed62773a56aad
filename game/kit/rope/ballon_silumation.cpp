// A balloon on a string: it rises, sways in a sine wind, is held at the string's length and
// springs back towards its anchor while the string is slack. It draws its own string.
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/render/line_renderer.h"

namespace oj {

class BallonSilumation : public Behaviour {
 public:
  DESCRIBE(BallonSilumation, Behaviour, Required(anchorPoint),
           Optional(ropeLength, springForce, gravityForce, airResistance, windStrength, windFrequency, lineRenderer))

  static constexpr float kTinyLength = 0.00001f;  // units: no direction below this

  Ref<Transform> anchorPoint;   // where the string is tied
  float ropeLength = 2;         // units
  float springForce = 0.75f;    // pull towards the anchor while slack, per second
  float gravityForce = -9.8f;   // vertical acceleration is minus this: the default lifts
  float airResistance = 0.98f;  // velocity factor per frame
  float windStrength = 0.02f;
  float windFrequency = 1;  // radians per second of game time
  Ref<LineRenderer> lineRenderer;
  Vec2 velocity{0, 0};  // units per second
  Vec2 position{0, 0};  // the simulated position

 protected:
  void Start() override {
    position = Vec2(transform().position());
    if (lineRenderer) lineRenderer->SetPositionCount(2);
  }
  void Update() override {
    const float dt = time().delta;
    velocity.y -= gravityForce * dt;
    const Vec2 anchor(anchorPoint->position());
    const Vec2 d = anchor - position;
    const float length = glm::length(d);
    if (length > ropeLength) {
      const Vec2 dir = length <= kTinyLength ? Vec2{0, 0} : d / length;
      position = anchor - dir * ropeLength;
      velocity *= 0.5f;
    } else {
      velocity += d * springForce * dt;
    }
    velocity.x =
        (velocity.x + windStrength * std::sin(static_cast<float>(time().time) * windFrequency)) * airResistance;
    velocity.y *= airResistance;
    position += velocity * dt;
    transform().SetPosition({position.x, position.y, 0});
    if (lineRenderer) {
      lineRenderer->SetPosition(0, anchorPoint->position());
      lineRenderer->SetPosition(1, {position.x, position.y, 0});
    }
  }
};

}  // namespace oj
