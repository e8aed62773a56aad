// The pond net: dragged over the water it scoops up the two floating pieces as soon as its hoop
// passes over them, and springs back to its place on every release. Back in its place with both
// pieces aboard, it counts and goes, taking them with it.
#include <cmath>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level24_Vot : public ItemGame {
 public:
  DESCRIBE(Level24_Vot, ItemGame, Required(touch, trfCenter), Optional(trfLeg1, trfLeg2, clip, ClickEvent))

  static constexpr Vec2 kReach{1.5f, 1.0f};    // half-size of the box round the hoop that scoops, units
  static constexpr float kHomeSeconds = 0.2f;  // the spring back after a release
  static constexpr const char* kItemLayer = "Item";

  Ref<TouchSpriteRenderer> touch;
  Ref<SpriteRenderer> trfLeg1;      // a piece still floating; empty once scooped
  Ref<SpriteRenderer> trfLeg2;      // the other piece
  Ref<Transform> trfCenter;         // the hoop: scooped pieces ride on it
  std::shared_ptr<AudioClip> clip;  // each scoop
  Vec2 posBegin{0, 0};              // the net's local x and y at start
  Event<> ClickEvent;               // once the net has gone

 protected:
  void Start() override {
    touch->eventOnMouseDrag.Connect(this, &Level24_Vot::OnDrag);
    touch->eventOnMouseUp.Connect(this, &Level24_Vot::OnUp);
    posBegin = Vec2(localPosition());
  }

 private:
  void OnDrag() {
    carry::Follow(touch->myTransform(), carry::PointerWorld(*touch));
    Scoop(trfLeg1);
    Scoop(trfLeg2);
  }

  void Scoop(Ref<SpriteRenderer>& piece) {
    if (!piece) return;
    const Vec3 p = piece->transform().position();
    const Vec3 c = trfCenter->position();
    if (std::abs(p.x - c.x) > kReach.x || std::abs(p.y - c.y) > kReach.y) return;
    piece->SetSortingLayerName(kItemLayer);
    piece->transform().SetParent(trfCenter.get(), false);
    piece->transform().SetLocalPosition({0, 0, 0});
    piece.reset();
    level_link::PlayClip(clip);
  }

  void OnUp() {
    Tween(touch->myTransform()).LocalMove({posBegin.x, posBegin.y, 0}, kHomeSeconds).OnComplete([this] {
      if (trfLeg1 || trfLeg2 || !touch->enabled()) return;  // a second release's spring-back ends nothing
      touch->ActiveFalse();
      Done();
      ClickEvent.Invoke();
      gameObject().SetActive(false);
    });
  }
};

}  // namespace oj
