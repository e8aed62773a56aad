// The corn machine. Once the ear of corn is in and on its way out, the switch lights it and the
// lever sets it working; its animation's events run the motor's sound and, at the end, slide
// the machine up and spread the finished pieces out of its outlet.
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/common/level25_corn.h"
#include "game/shell/data_config.h"

namespace oj {

class Level27_Machine : public Behaviour {
 public:
  DESCRIBE(Level27_Machine, Behaviour, Required(touchMachineOn, touchCangat, corn, renderMachineOn, anim),
           Optional(trfCorns, trfCenter, trfKhudung, source, clip), Calls(OnDone, OnShowMachine, OffMachine))

  static constexpr float kLightSeconds = 0.5f;
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kRaisedY = 5.25f;    // local y of the machine once done
  static constexpr float kPieceGap = 0.125f;  // real seconds between two pieces leaving
  static constexpr float kPieceSeconds = 0.25f;

  void OnShowMachine() {
    if (source && GameConfig::Data.VolumeSound) source->Play();
  }
  void OffMachine() {
    if (source) source->Stop();
    level_link::PlayClip(clip);
  }
  void OnDone() {
    if (trfKhudung) Tween(*trfKhudung).MoveX(0, kSlideSeconds);
    Tween(transform()).LocalMoveY(kRaisedY, kSlideSeconds).OnComplete([this] { Spread(); });
  }

  Ref<TouchSpriteRenderer> touchMachineOn;  // the switch
  Ref<TouchSpriteRenderer> touchCangat;     // the lever
  Ref<Level25_Corn> corn;
  Ref<SpriteRenderer> renderMachineOn;   // lights up when switched on
  Ref<Animator> anim;                    // the machine at work
  std::vector<Ref<Transform>> trfCorns;  // the finished pieces
  Ref<Transform> trfCenter;              // the outlet
  Ref<Transform> trfKhudung;             // slid in when the machine is done
  Ref<AudioSource> source;               // the motor
  std::shared_ptr<AudioClip> clip;       // the machine stopping

 protected:
  void Start() override {
    touchMachineOn->eventOnMouseDown.Connect(this, &Level27_Machine::OnMachine);
    touchCangat->eventOnMouseDown.Connect(this, &Level27_Machine::OnCangat);
  }

 private:
  void OnMachine() {
    if (!corn->IsDone) return;
    Tween(*renderMachineOn).Color(Color::White(), kLightSeconds);
    touchMachineOn->ActiveFalse();
  }
  void OnCangat() {
    if (!corn->IsDone || touchMachineOn->enabled()) return;
    touchCangat->ActiveFalse();
    anim->SetEnabled(true);
  }

  void Spread() {
    const float frame = time().unscaledDelta;
    for (size_t i = 0; i < trfCorns.size(); ++i) {
      Ref<Transform> piece = trfCorns[i];
      if (!piece) continue;
      const Vec3 home = piece->position();
      if (trfCenter) piece->SetPosition(trfCenter->position());
      if (auto* r = piece->gameObject().GetComponent<SpriteRenderer>()) r->SetEnabled(true);
      if (auto* b = piece->gameObject().GetComponent<BoxCollider2D>()) b->SetEnabled(true);
      AfterReal(static_cast<float>(i) * kPieceGap + frame, [this, piece, home] {
        if (!piece) return;
        level_link::PlayPut(nullptr);
        Tween(*piece).Move(home, kPieceSeconds).Ease(Ease::OutCubic).OnComplete([] { level_link::PlayPut(nullptr); });
      });
    }
  }
};

}  // namespace oj
