// The watering can. Carried over a dry plant of the window box it tips beside it and waters it
// for as long as its pouring sound lasts; the plant perks up and the can goes home. Once every
// plant is watered it is done and put away.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level40_BinhNuoc : public ItemGame {
 public:
  DESCRIBE(Level40_BinhNuoc, ItemGame, Required(clipPut, touch, trfWater, trfOn, trfOff),
           Optional(clipPick, ClickEvent))

  static constexpr int kOrderHeld = 2;  // sorting order while carried
  static constexpr int kOrderDown = 0;
  static constexpr Vec2 kReach{1.0f, 0.5f};         // half-size of the box around a plant
  static constexpr Vec3 kPourFrom{2.25f, 1.5f, 0};  // world, from the plant: the spout over it
  static constexpr Vec3 kTilt{0, 0, 30};            // degrees
  static constexpr float kTipSeconds = 0.2f;

  std::shared_ptr<AudioClip> clipPut;  // the pouring: its length is how long the can pours
  std::shared_ptr<AudioClip> clipPick;
  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfWater;             // the stream from the spout, hidden until it pours
  std::vector<Ref<Transform>> trfOn;   // the dry plants
  std::vector<Ref<Transform>> trfOff;  // each plant watered, hidden until then
  Event<> ClickEvent;                  // a plant is watered

 protected:
  void Start() override {
    render = gameObject().GetComponent<SpriteRenderer>();
    const Vec3 p = localPosition();
    posBegin = {p.x, p.y};
    carry::Wire(
        *this, *touch, &clipPick, [this] { OnUp(); },
        [this] {
          if (render) render->sortingOrder = kOrderHeld;
        });
  }

 private:
  void OnUp() {
    if (render) render->sortingOrder = kOrderDown;
    Transform& t = touch->myTransform();
    carry::Settle(*this, t);
    const std::size_t n = std::min(trfOn.size(), trfOff.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (!carry::HitBox(t.position(), trfOn[i]->position(), kReach)) continue;
      Ref<Transform> spot = trfOn[i];
      Ref<Transform> watered = trfOff[i];
      trfOn.erase(trfOn.begin() + static_cast<std::ptrdiff_t>(i));
      trfOff.erase(trfOff.begin() + static_cast<std::ptrdiff_t>(i));
      SetCollider(false);
      Tween(t).LocalRotate(kTilt, kTipSeconds).OnComplete([this, spot, watered] { Pour(spot, watered); });
      return;
    }
  }

  void Pour(Ref<Transform> spot, Ref<Transform> watered) {
    transform().SetPosition(spot->position() + kPourFrom);
    trfWater->gameObject().SetActive(true);
    level_link::PlayClip(clipPut);
    DelayedCall(*this, clipPut ? clipPut->length() : 0.0f, [this, spot, watered] {
      trfWater->gameObject().SetActive(false);
      spot->gameObject().SetActive(false);
      watered->gameObject().SetActive(true);
      ClickEvent.Invoke();
      Tween(transform()).LocalRotate({0, 0, 0}, kTipSeconds).OnComplete([this] {
        carry::GoHome(*this, transform(), posBegin).OnComplete([this] { Home(); });
      });
    });
  }

  void Home() {
    if (!trfOn.empty()) {
      SetCollider(true);
      return;
    }
    Done();
    gameObject().SetActive(false);
  }

  void SetCollider(bool on) {
    if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(on);
  }

  SpriteRenderer* render = nullptr;  // the can's own sprite
  Vec2 posBegin{0, 0};               // local, at start
};

}  // namespace oj
