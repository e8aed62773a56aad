// The packet of dried vegetables: once the lid is off, dropped on the cup it is held up while
// the scissors sweep across and snip its top, then it tips over the cup and the vegetables
// slide in.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/tap/tap_lists.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level11_VegestableHandler : public ItemGame {
 public:
  DESCRIBE(Level11_VegestableHandler, ItemGame, Required(touch, trfDrop, render, sprOn, trfKeo, trfRau),
           Optional(touchRequirments, clipPick, clipPut, clipKeo))

  static constexpr Vec2 kReach{2.58f, 1.64f};  // half-size of the box around the cup
  static constexpr Vec3 kHeldUp{2.6f, 8.78f, 0};
  static constexpr float kHeldAngle = -27.5f;
  static constexpr Vec3 kScissorsFrom{-14.5f, 3.0f, 0};  // world
  static constexpr float kScissorsTo = 14.5f;            // world x
  static constexpr float kScissorsSeconds = 2.0f;
  static constexpr float kCutDelay = 1.0f;  // real seconds from the hit to the snip
  static constexpr Vec3 kTipped{4.47f, 8.66f, 0};
  static constexpr float kTippedAngle = 48.28f;
  static constexpr Vec3 kIntoCup{-3.32f, -0.25f, 0};  // the vegetables, local
  static constexpr int kHeldOrder = 2;
  static constexpr int kIntoCupOrder = -10;

  std::vector<Ref<TouchSpriteRenderer>> touchRequirments;
  std::shared_ptr<AudioClip> clipPick;
  std::shared_ptr<AudioClip> clipPut;  // nothing plays it
  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfDrop;  // the cup
  Vec2 posBegin{0, 0};
  Ref<SpriteRenderer> render;     // the packet
  std::shared_ptr<Sprite> sprOn;  // the packet snipped open
  Ref<Transform> trfKeo;          // the scissors
  std::shared_ptr<AudioClip> clipKeo;
  Ref<SpriteRenderer> trfRau;  // the vegetables

 protected:
  void Start() override {
    carry::Wire(
        *this, *touch, &clipPick, [this] { OnUp(); }, [this] { render->sortingOrder = kHeldOrder; });
    posBegin = Vec2(localPosition());
  }

 private:
  void Miss() {
    carry::GoHome(*this, touch->myTransform(), posBegin);
    render->sortingOrder = 0;
  }

  void OnUp() {
    Transform& t = touch->myTransform();
    carry::Settle(*this, t);
    if (!carry::HitBox(t.position(), trfDrop->position(), kReach)) {
      Miss();
      return;
    }
    if (tap::AnyEnabled(touchRequirments)) {
      Miss();
      OnReduceLive();
      return;
    }
    Tween(t).LocalMove(kHeldUp, 0.5f);
    Tween(t).LocalRotate({0, 0, kHeldAngle}, 0.25f);
    trfKeo->SetPosition(kScissorsFrom);
    trfKeo->SetLocalEulerAngles({0, 0, -90});
    Tween(*trfKeo).MoveX(kScissorsTo, kScissorsSeconds);
    touch->ActiveFalse();
    DelayedCall(*this, kCutDelay, [this] { Snip(); });
  }

  void Snip() {
    OnLove();
    render->sprite = sprOn;
    if (clipKeo) level_link::PlayClip(clipKeo);
    Transform& t = touch->myTransform();
    Tween(t).LocalRotate({0, 0, kTippedAngle}, 0.25f);
    Tween(t).LocalMove(kTipped, 0.25f).OnComplete([this] {
      trfRau->sortingOrder = kIntoCupOrder;
      Tween(trfRau->transform()).LocalMove(kIntoCup, 0.25f);
      render->color = Color{0, 0, 0, 0};
    });
  }
};

}  // namespace oj
