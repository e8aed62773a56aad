// Keeps the hose's nozzle facing away from the tap's side of the garden: on the right half of
// the screen it points right, on the left half left, and the spray, the hose's end piece and
// the point where the spray lands on the plant follow it round.
#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_layer.h"

namespace oj {

class Level20_RopeShow : public Behaviour {
 public:
  DESCRIBE(Level20_RopeShow, Behaviour, Required(trfEnd1, trfEnd, trfEnd2, render, scratchCard), Optional(trfStart))

  static constexpr Vec3 kSprayOffset{1.1f, -0.525f, 0.0f};  // units from the finger to where the spray lands
  static constexpr float kEndPieceX = 0.45f;                // units behind the nozzle
  static constexpr Vec3 kSprayAt{1.65f, -0.9f, 0.0f};       // the spray picture, local to the nozzle

  Ref<Transform> trfEnd1;  // the nozzle, whose side is watched
  Ref<Transform> trfEnd;   // the hose's end piece on the nozzle
  Ref<Transform> trfEnd2;  // the spray picture
  Ref<SpriteRenderer> render;
  Ref<ScratchLayer> scratchCard;  // the plant's wet layer
  Ref<Transform> trfStart;        // the hose's tap end; nothing reads it

 protected:
  void Update() override {
    const bool right = trfEnd1->position().x >= 0;
    const float side = right ? 1.0f : -1.0f;
    scratchCard->offset = {side * kSprayOffset.x, kSprayOffset.y, 0};
    render->flipX = right;
    trfEnd->SetLocalPosition({-side * kEndPieceX, 0, 0});
    Vec3 s = trfEnd2->localScale();
    trfEnd2->SetLocalScale({right ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
    trfEnd2->SetLocalPosition({side * kSprayAt.x, kSprayAt.y, kSprayAt.z});
  }
};

}  // namespace oj
