// The cloud, the garden's last task. It slides in white; carried into the rain cloud it fills
// with rain, and carried over the plants it rains on them until they grow, then drifts away and
// counts.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level19_Cloud : public ItemGame {
 public:
  DESCRIBE(Level19_Cloud, ItemGame, Required(touch, trfDrop1, trfDrop2, render, spr), Optional(trfAnim, trfCay))

  static constexpr Vec2 kFillReach{3.5f, 4.5f};   // half-size of the box around the rain cloud
  static constexpr Vec2 kPlantReach{1.5f, 2.0f};  // half-size of the box around the plants
  static constexpr Vec3 kRainAt{0, 3.23f, 0};     // local: over the plants
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr float kRainSeconds = 1.0f;  // real time
  static constexpr float kAwayX = -20.0f;      // local
  static constexpr float kDriftSeconds = 2.0f;

  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfDrop1;      // the plants
  Ref<Transform> trfDrop2;      // the rain cloud
  Ref<SpriteRenderer> render;   // the cloud's own sprite
  std::shared_ptr<Sprite> spr;  // the cloud full of rain
  Ref<Transform> trfAnim;       // the rain
  Ref<Animator> trfCay;         // the plants' growth, off until it rains

 protected:
  void Start() override {
    carry::Wire(*this, *touch, nullptr, [this] { OnUp(); });
  }

 private:
  // The cloud stays wherever it is let go.
  void OnUp() {
    Transform& t = touch->myTransform();
    carry::Settle(*this, t);
    level_link::PlayPut(nullptr);
    const Vec3 at = t.position();
    if (render->sprite != spr) {
      if (carry::HitBox(at, trfDrop2->position(), kFillReach)) render->SetSprite(spr);
      return;
    }
    if (!carry::HitBox(at, trfDrop1->position(), kPlantReach)) return;
    touch->ActiveFalse();
    Tween(t).LocalMove(kRainAt, kMoveSeconds).OnComplete([this] { Rain(); });
  }

  void Rain() {
    if (trfAnim) trfAnim->gameObject().SetActive(true);
    DelayedCall(*this, kRainSeconds, [this] {
      if (trfCay) trfCay->SetEnabled(true);
      if (trfAnim) trfAnim->gameObject().SetActive(false);
      Tween(touch->myTransform()).LocalMoveX(kAwayX, kDriftSeconds);
      DelayedCall(*this, kDriftSeconds, [this] { Done(); });
    });
  }
};

}  // namespace oj
