// The soup packet: dropped on the cup it is held over it while the scissors snip it, the powder
// pours, and then it hops away off the table.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level11_SoupHandler : public Behaviour {
 public:
  DESCRIBE(Level11_SoupHandler, Behaviour, Required(touch, trfDrop, render, sprOn, trfKeo, anim),
           Optional(clipPut, clipPick, clipKeo))

  static constexpr Vec2 kReach{2.58f, 1.64f};  // half-size of the box around the cup
  static constexpr int kHeldOrder = 10;
  static constexpr int kBehindCupOrder = -30;
  static constexpr Vec3 kOverCup{2.05f, 2.66f, 0};
  static constexpr Vec3 kScissorsFrom{-14.5f, 2.0f, 0};  // world
  static constexpr float kScissorsTo = 14.5f;            // world x
  static constexpr float kScissorsSeconds = 2.0f;
  static constexpr float kCutDelay = 1.0f;   // real seconds from the hit to the snip
  static constexpr float kAwayDelay = 2.5f;  // real seconds from the hit to the hop away
  static constexpr Vec3 kAway{14.5f, 2.66f, 0};
  static constexpr float kHopHeight = 4.0f;

  std::shared_ptr<AudioClip> clipPut;
  std::shared_ptr<AudioClip> clipPick;
  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfDrop;  // the cup
  Ref<SpriteRenderer> render;
  std::shared_ptr<Sprite> sprOn;  // the packet snipped open
  Ref<Transform> trfKeo;          // the scissors
  std::shared_ptr<AudioClip> clipKeo;
  Vec2 posBegin{0, 0};
  Ref<Transform> anim;  // the powder, shown when the packet is snipped

 protected:
  void Start() override {
    carry::Wire(
        *this, *touch, &clipPick, [this] { OnUp(); }, [this] { render->sortingOrder = kHeldOrder; });
    posBegin = Vec2(localPosition());
  }

 private:
  void OnUp() {
    Transform& t = touch->myTransform();
    carry::Settle(*this, t);
    level_link::PlayPut(clipPut);
    if (!carry::HitBox(t.position(), trfDrop->position(), kReach)) {
      carry::GoHome(*this, t, posBegin).OnComplete([this] { render->sortingOrder = kBehindCupOrder; });
      return;
    }
    render->sortingOrder = kBehindCupOrder;
    Tween(t).LocalMove(kOverCup, 0.5f);
    trfKeo->SetPosition(kScissorsFrom);
    trfKeo->SetLocalEulerAngles({0, 0, -90});
    Tween(*trfKeo).MoveX(kScissorsTo, kScissorsSeconds);
    touch->ActiveFalse();
    DelayedCall(*this, kCutDelay, [this] {
      anim->gameObject().SetActive(true);
      if (EmojiControl::Instance) EmojiControl::Instance->OnLove();
      render->sprite = sprOn;
      if (clipKeo) level_link::PlayClip(clipKeo);
    });
    DelayedCall(*this, kAwayDelay, [this] { Tween(touch->myTransform()).LocalJump(kAway, kHopHeight, 1, 1.0f); });
  }
};

}  // namespace oj
