// The watering can. It slides in empty; carried to the water butt it fills, and carried over the
// bed it tips up beside it and waters it until the plants come up.
#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level019/level19_all_phase.h"

namespace oj {

class Level19_BinhNuoc : public ItemGame {
 public:
  DESCRIBE(Level19_BinhNuoc, ItemGame, Required(touch, trfDrop1, trfDrop2, render, spr),
           Optional(trfAnim, trfCay, level19))

  static constexpr float kSlideIn = 20.0f;         // units: the can starts this far right of its place
  static constexpr Vec2 kFillReach{3.5f, 4.5f};    // half-size of the box around the water
  static constexpr Vec2 kBedReach{1.5f, 0.85f};    // half-size of the box around the bed
  static constexpr Vec3 kPourAt{2.73f, 2.52f, 0};  // local: beside the bed, spout over it
  static constexpr Vec3 kPourTilt{0, 0, 37.85f};   // degrees
  static constexpr float kTipSeconds = 0.2f;
  static constexpr float kWaterSeconds = 1.0f;  // real time

  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfDrop1;      // the bed
  Ref<Transform> trfDrop2;      // the water
  Ref<SpriteRenderer> render;   // the can's own sprite
  std::shared_ptr<Sprite> spr;  // the can full of water
  Ref<Transform> trfAnim;       // the stream from the spout
  Ref<Transform> trfCay;        // the young plants
  Ref<Level19_AllPhase> level19;
  Vec2 posBegin{0, 0};  // local: where the can stands once it has slid in

 protected:
  void Start() override {
    carry::Wire(*this, *touch, nullptr, [this] { OnUp(); });
    const Vec3 p = touch->myTransform().localPosition();
    posBegin = {p.x - kSlideIn, p.y};
  }

 private:
  bool Filled() const { return render->sprite == spr; }

  void OnUp() {
    Transform& t = touch->myTransform();
    carry::Settle(*this, t);
    level_link::PlayPut(nullptr);
    const Vec3 at = t.position();
    if (!Filled()) {
      carry::GoHome(*this, t, posBegin);
      if (carry::HitBox(at, trfDrop2->position(), kFillReach)) render->SetSprite(spr);
      return;
    }
    if (!carry::HitBox(at, trfDrop1->position(), kBedReach)) {
      carry::GoHome(*this, t, posBegin);
      return;
    }
    touch->ActiveFalse();
    Tween(t).LocalMove(kPourAt, kTipSeconds);
    Tween(t).LocalRotate(kPourTilt, kTipSeconds).OnComplete([this] { Water(); });
  }

  void Water() {
    if (trfAnim) trfAnim->gameObject().SetActive(true);
    DelayedCall(*this, kWaterSeconds, [this] {
      if (trfCay) trfCay->gameObject().SetActive(true);
      if (trfAnim) trfAnim->gameObject().SetActive(false);
      if (level19) level19->Phase3();
    });
  }
};

}  // namespace oj
