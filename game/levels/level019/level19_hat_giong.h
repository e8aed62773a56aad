#pragma once
// The seed packet: once every hole is dug, dropped over the bed it sows the seeds into the holes
// and goes away. It never reports itself done; the shovel covers the seeds over.
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level19_HatGiong : public ItemGame {
 public:
  DESCRIBE(Level19_HatGiong, ItemGame, Required(touch, trfDrop, trfHatGiong), Calls(DeactiveHatGiong))

  static constexpr Vec2 kReach{4.0f, 2.0f};  // half-size of the box around the bed

  // Whether the seeds lie in the bed.
  bool GetActionDone() const { return trfHatGiong->gameObject().activeSelf(); }
  void DeactiveHatGiong() { trfHatGiong->gameObject().SetActive(false); }

  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfDrop;      // the bed
  Ref<Transform> trfHatGiong;  // the seeds shown in the holes
  bool IsAction = false;       // the seeds may be dropped: every hole is dug
  Vec2 posBegin{0, 0};         // local, at start

 protected:
  void Start() override;

 private:
  void OnUp();
};

}  // namespace oj
