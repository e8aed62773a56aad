// The laundry bag of the sorting level: it slides in glowing, and each tap on it throws the next
// piece of clothing out to where it lies in the room. Empty, it slides away. The pieces wait in
// the scene at the pose they are thrown to, undrawn and untouchable until thrown.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/shell/ui/dialog_manager.h"

namespace oj {

class Level5_Bag : public Behaviour, public PointerHandler {
 public:
  DESCRIBE(Level5_Bag, Behaviour, Required(trfCenter, trfCloths), Optional(clipThrow, clipThrow2, mat))

  static constexpr const char* kOpacity = "_Opacity";
  static constexpr float kGlowSeconds = 0.75f;   // one way of the glow's pulse
  static constexpr float kEntranceDelay = 1.0f;  // real seconds
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kExitX = 14.5f;  // world x beyond the right edge
  static constexpr float kBounceScale = 1.1f;
  static constexpr float kBounceSeconds = 0.1f;  // each way
  static constexpr float kThrowSeconds = 0.5f;

  std::shared_ptr<AudioClip> clipThrow;   // the entrance
  std::shared_ptr<AudioClip> clipThrow2;  // the exit
  Ref<Transform> trfCenter;               // the mouth of the bag, where every piece starts
  std::shared_ptr<Material> mat;          // the bag's glow
  std::vector<Ref<Transform>> trfCloths;  // the pieces still inside, in the order they come out

  void OnPointerDown(const PointerEvent& /*e*/) override {
    // Only an open popup blocks the bag; a frozen level does not.
    if (DialogManager::Instance && DialogManager::Instance->IsOpenDialog()) return;
    if (trfCloths.empty()) return;
    KillTweens(transform());
    Tween(transform()).Scale(kBounceScale, kBounceSeconds).OnComplete([this] {
      Tween(transform()).Scale(1.0f, kBounceSeconds);
    });
    Ref<Transform> piece = trfCloths.front();
    trfCloths.erase(trfCloths.begin());
    if (trfCloths.empty()) {
      Tween(transform()).MoveX(kExitX, kSlideSeconds).Ease(Ease::InBack);
      level_link::PlayClip(clipThrow2);
    }
    if (piece) Throw(*piece);
  }

 protected:
  void Start() override {
    if (mat) {
      mat->SetFloat(kOpacity, 0);
      std::shared_ptr<Material> m = mat;
      glow_ = Tween(Accessor<float>{[m] { return m->GetFloat(kOpacity); }, [m](float v) { m->SetFloat(kOpacity, v); }})
                  .To(1.0f, kGlowSeconds)
                  .Loops(-1, LoopType::Yoyo);
    }
    AfterReal(kEntranceDelay, [this] {
      Tween(transform()).MoveX(0, kSlideSeconds).Ease(Ease::OutBack);
      level_link::PlayClip(clipThrow);
    });
  }

  void OnDisable() override { glow_.Kill(); }
  void OnDestroy() override { glow_.Kill(); }

 private:
  void Throw(Transform& piece) {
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
