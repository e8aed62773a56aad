// The shovel. Dropped over the bed it digs the holes one after another, each scoop of soil
// landing on the heap beside its hole; once the seeds are in, it shovels the heaps back into
// the holes in the same order, and the last one finishes the bed and moves the garden on.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level019/level19_all_phase.h"
#include "game/levels/level019/level19_hat_giong.h"

namespace oj {

class Level19_Xeng : public ItemGame {
 public:
  DESCRIBE(Level19_Xeng, ItemGame, Required(touch, trfDrop, trfDrop2, hatGiong, trfDat1, trfDat2),
           Optional(level19, render, spr, xeng))

  static constexpr Vec2 kReach{2.5f, 1.5f};       // half-size of the box around the bed
  static constexpr Vec3 kRaised{-2, 2, 0};        // from a scoop's place: where the shovel comes from
  static constexpr Vec3 kBite{-0.75f, 0.75f, 0};  // from a scoop's place: the shovel with its blade in it
  static constexpr float kBiteSeconds = 0.25f;
  static constexpr float kCarrySeconds = 0.25f;
  static constexpr int kHeldOrder = 4;
  static constexpr int kRestOrder = 0;

  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfDrop;               // the bed, while digging
  Ref<Transform> trfDrop2;              // the bed, while refilling
  Ref<Level19_HatGiong> hatGiong;       // the seeds
  Ref<Level19_AllPhase> level19;        // the phase mover
  std::vector<Ref<Transform>> trfDat1;  // the soil in each hole, in digging order
  std::vector<Ref<Transform>> trfDat2;  // the heap beside each hole, hidden at start
  Ref<SpriteRenderer> render;           // the bed
  std::shared_ptr<Sprite> spr;          // the bed once sown and refilled
  Ref<SpriteRenderer> xeng;             // the shovel's own sprite
  bool IsCheck = false;                 // refilling (after the seeds) rather than digging
  int Index = 0;                        // the hole being worked on
  Vec2 posBegin{0, 0};                  // local, at start

 protected:
  void Start() override {
    touch->eventOnMouseDown.Connect(this, &Level19_Xeng::OnDown);
    touch->eventOnMouseDrag.Connect(this, [this] { carry::Follow(*touch); });
    touch->eventOnMouseUp.Connect(this, &Level19_Xeng::OnUp);
    posBegin = Vec2(touch->myTransform().localPosition());
  }

 private:
  int Holes() const { return static_cast<int>(std::min(trfDat1.size(), trfDat2.size())); }

  void OnDown() {
    carry::Lift(*this, touch->myTransform(), nullptr);
    if (xeng) xeng->SetSortingOrder(kHeldOrder);
  }

  void OnUp() {
    Transform& t = touch->myTransform();
    carry::Settle(*this, t);
    level_link::PlayPut(nullptr);
    if (xeng) xeng->SetSortingOrder(kRestOrder);
    const Ref<Transform>& bed = IsCheck ? trfDrop2 : trfDrop;
    const bool ready = !IsCheck || hatGiong->GetActionDone();
    if (!ready || Index >= Holes() || !carry::HitBox(t.position(), bed->position(), kReach)) {
      carry::GoHome(*this, t, posBegin);
      return;
    }
    Run(IsCheck ? Refill() : Dig());
  }

  // Puts the blade into the scoop's place, from above and behind it.
  Routine Bite(Transform& place) {
    Transform& t = touch->myTransform();
    if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(false);
    const Vec3 at = place.position();
    t.SetPosition(at + kRaised);
    co_await Tween(t).Move(at + kBite, kBiteSeconds).Ease(Ease::InBack);
  }

  void Rest() {
    if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(true);
    carry::GoHome(*this, touch->myTransform(), posBegin);
  }

  Routine Dig() {
    Transform& t = touch->myTransform();
    Transform& soil = *trfDat1[Index];
    Transform& heap = *trfDat2[Index];
    co_await Bite(soil);
    const Vec3 soilAt = soil.position();
    soil.SetParent(&t);
    co_await Tween(t).Move(heap.position() + kBite, kCarrySeconds);
    heap.gameObject().SetActive(true);
    soil.gameObject().SetActive(false);
    soil.SetParent(trfDrop.get());
    soil.SetPosition(soilAt);
    if (++Index >= Holes()) {
      hatGiong->IsAction = true;
      Index = 0;
      IsCheck = true;
    }
    Rest();
  }

  Routine Refill() {
    Transform& t = touch->myTransform();
    Transform& soil = *trfDat1[Index];
    Transform& heap = *trfDat2[Index];
    co_await Bite(heap);
    heap.SetParent(&t);
    co_await Tween(t).Move(soil.position() + kBite, kCarrySeconds);
    heap.gameObject().SetActive(false);
    soil.gameObject().SetActive(true);
    if (++Index >= Holes()) {
      for (auto& s : trfDat1)
        if (s) s->gameObject().SetActive(false);
      if (render && spr) render->SetSprite(spr);
      hatGiong->DeactiveHatGiong();
      if (level19) level19->Phase2();
    }
    Rest();
  }
};

}  // namespace oj
