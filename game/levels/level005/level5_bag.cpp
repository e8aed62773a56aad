// The laundry bag of the sorting level: it slides in glowing, and each tap on it throws the next
// piece of clothing out to where it lies in the room. Empty, it slides away. The pieces wait in
// the scene at the pose they are thrown to, undrawn and untouchable until thrown.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/levels/common/hand_out_bag.h"
#include "game/shell/ui/dialog_manager.h"

namespace oj {

class Level5_Bag : public HandOutBag {
 public:
  DESCRIBE(Level5_Bag, HandOutBag, Optional(mat))

  static constexpr const char* kOpacity = "_Opacity";
  static constexpr float kGlowSeconds = 0.75f;  // one way of the glow's pulse

  std::shared_ptr<Material> mat;  // the bag's glow

 protected:
  // Only an open popup blocks the bag; a frozen level does not.
  bool CanTap() const override { return !(DialogManager::Instance && DialogManager::Instance->IsOpenDialog()); }

  void Start() override {
    if (mat) {
      mat->SetFloat(kOpacity, 0);
      std::shared_ptr<Material> m = mat;
      glow_ = Tween(Accessor<float>{[m] { return m->GetFloat(kOpacity); }, [m](float v) { m->SetFloat(kOpacity, v); }})
                  .To(1.0f, kGlowSeconds)
                  .Loops(-1, LoopType::Yoyo);
    }
    HandOutBag::Start();
  }

  void OnDisable() override { glow_.Kill(); }
  void OnDestroy() override { glow_.Kill(); }

 private:
  // Thrown out to where it lies in the room: the pose it waits at in the scene.
  void HandOut(Transform& piece) override {
    const Vec3 to = piece.position();
    const Vec3 angles = PositiveAngles(piece.eulerAngles());
    level_link::PlayPut(nullptr);
    piece.SetPosition(trfCenter->position());
    piece.SetEulerAngles({0, 0, 0});
    if (auto* sprite = piece.gameObject().GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
    if (auto* box = piece.gameObject().GetComponent<BoxCollider2D>()) box->SetEnabled(true);
    Tween(piece).Move(to, kThrowSeconds);
    Tween(piece).Rotate(angles, kThrowSeconds, RotateMode::Shortest);
  }

  static Vec3 PositiveAngles(Vec3 a) {
    auto wrap = [](float d) {
      d = std::fmod(d, 360.0f);
      return d < 0 ? d + 360.0f : d;
    };
    return {wrap(a.x), wrap(a.y), wrap(a.z)};
  }

  TweenHandle glow_;
};

}  // namespace oj
