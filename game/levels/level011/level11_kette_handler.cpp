// The electric kettle: once the noodles are ready and the water has boiled, carried over the cup
// it tips and pours the hot water in, and the soup appears.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/tap/tap_lists.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level11_KetteHandler : public ItemGame {
 public:
  DESCRIBE(Level11_KetteHandler, ItemGame, Required(touch, trfDrop, trfWaterAnim, trfSoup, clipWater),
           Optional(touchRequirments, clipPick, clipPut, trfSmoke, trfSmoke2))

  static constexpr Vec2 kReach{4.585f, 2.87f};  // half-size of the box around the cup
  static constexpr Vec3 kPourAt{-2.12f, 3.26f, 0};
  static constexpr float kPourAngle = -56.7f;
  static constexpr float kTipSeconds = 0.5f;
  static constexpr float kSoupDelay = 0.2f;  // real seconds from the first water to the soup
  static constexpr float kRestDelay = 1.0f;  // real seconds from the return to the end of the task

  std::vector<Ref<TouchSpriteRenderer>> touchRequirments;  // every one consumed before the kettle pours
  std::shared_ptr<AudioClip> clipPick;
  std::shared_ptr<AudioClip> clipPut;  // nothing plays it
  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfDrop;       // the cup
  Ref<Transform> trfWaterAnim;  // the stream
  Ref<Transform> trfSoup;       // the finished soup
  Ref<Transform> trfSmoke;
  Ref<Transform> trfSmoke2;  // follows trfSmoke
  Vec2 posBegin{0, 0};
  std::shared_ptr<AudioClip> clipWater;  // its length is the pour's

 protected:
  void Start() override {
    carry::Wire(*this, *touch, &clipPick, [this] { OnUp(); });
    posBegin = Vec2(localPosition());
  }

  void Update() override {
    if (trfSmoke && trfSmoke2) trfSmoke2->SetPosition(trfSmoke->position());
  }

 private:
  void OnUp() {
    Transform& t = touch->myTransform();
    carry::Settle(*this, t);
    if (!carry::HitBox(t.position(), trfDrop->position(), kReach)) {
      carry::GoHome(*this, t, posBegin);
      return;
    }
    if (tap::AnyEnabled(touchRequirments)) {
      carry::GoHome(*this, t, posBegin);
      OnReduceLive();
      return;
    }
    if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(false);
    Tween(t).LocalMove(kPourAt, kTipSeconds);
    Tween(t).LocalRotate({0, 0, kPourAngle}, kTipSeconds).OnComplete([this] { Pour(); });
  }

  void Pour() {
    trfWaterAnim->gameObject().SetActive(true);
    level_link::PlayClip(clipWater);
    DelayedCall(*this, kSoupDelay, [this] { trfSoup->gameObject().SetActive(true); });
    DelayedCall(*this, clipWater ? clipWater->length() : 0.0f, [this] {
      trfWaterAnim->gameObject().SetActive(false);
      Transform& t = touch->myTransform();
      Tween(t).LocalMove({posBegin.x, posBegin.y, 0}, kTipSeconds);
      Tween(t).LocalRotate({0, 0, 0}, kTipSeconds);
      DelayedCall(*this, kRestDelay, [this] { touch->ActiveFalse(); });
    });
  }
};

}  // namespace oj
