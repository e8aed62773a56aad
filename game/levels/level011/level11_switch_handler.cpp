// The kettle's switch: it only turns on once both cups of water are in and the plug is in the
// socket; then the light comes on and the kettle boils.
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level011/level11_water_cup.h"

namespace oj {

class Level11_SwitchHandler : public Behaviour {
 public:
  DESCRIBE(Level11_SwitchHandler, Behaviour, Required(touch, cup, touchPlug, render), Optional(clipPlug, anim))

  static constexpr float kBoilSeconds = 1.75f;  // real seconds from the switch to the end of the task

  Ref<TouchSpriteRenderer> touch;          // the switch
  std::vector<Ref<Level11_WaterCup>> cup;  // both must be emptied
  Ref<TouchSpriteRenderer> touchPlug;      // consumed once the plug is in
  Ref<SpriteRenderer> render;              // the switch's light
  std::shared_ptr<AudioClip> clipPlug;
  Ref<Animator> anim;  // the kettle boiling

  // Whether the switch may turn on now.
  bool Ready() const {
    for (const auto& c : cup)
      if (!c || !c->IsDone) return false;
    return touchPlug && !touchPlug->enabled();
  }

 protected:
  void Start() override { touch->eventOnMouseDown.Connect(this, &Level11_SwitchHandler::OnDown); }

 private:
  void OnDown() {
    if (!Ready()) return;
    if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(false);
    render->color = Color{1, 1, 1, 1};
    level_link::PlayClip(clipPlug);
    if (anim) anim->SetEnabled(true);
    DelayedCall(*this, kBoilSeconds, [this] { touch->ActiveFalse(); });
  }
};

}  // namespace oj
