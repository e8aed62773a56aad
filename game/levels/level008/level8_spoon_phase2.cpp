// The honey spoon: dropped onto a blob of honey it scoops it, carries it by itself to the jar,
// tips it in and comes back.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/drag/drag_drop_active_drop.h"
#include "game/kit/drop/drop_item_count.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level8_Spoon_Phase2 : public Behaviour {
 public:
  DESCRIBE(Level8_Spoon_Phase2, Behaviour, Required(touch, honeys, count, trfCenter), Optional(clip, ClickEvent))

  static constexpr Vec2 kReach{0.92f, 0.5f};  // half-size of the box around the bowl that a blob must be in
  static constexpr float kLiftScale = 1.1f;
  static constexpr float kScaleSeconds = 0.2f;
  static constexpr Vec3 kDip{-0.35f, 0.35f, 0};      // local: under the blob
  static constexpr float kDipAngle = -10.0f;         // degrees
  static constexpr Vec3 kScoop{-0.41f, -0.66f, 0};   // local, from the release point: through it
  static constexpr float kScoopAngle = 27.55f;       // degrees
  static constexpr Vec3 kOverJar{-0.57f, 2.57f, 0};  // world: the bowl over the jar's mouth
  static constexpr int kCarriedOrder = 2;
  static constexpr float kCarriedScale = 0.75f;

  Ref<TouchSpriteRenderer> touch;
  std::vector<Ref<DragDropActiveDrop>> honeys;  // the blobs still to scoop
  Ref<DropItemCount> count;                     // the jar
  Ref<Transform> trfCenter;                     // the bowl: tested against the blobs, and carries one
  std::shared_ptr<AudioClip> clip;              // the scoop
  Vec3 posBegin{0, 0, 0};                       // local, at start
  Event<> ClickEvent;                           // nothing in the level invokes it

 protected:
  void Start() override {
    touch->eventOnMouseDown.Connect(this, &Level8_Spoon_Phase2::OnDown);
    touch->eventOnMouseDrag.Connect(this, &Level8_Spoon_Phase2::OnDrag);
    touch->eventOnMouseUp.Connect(this, &Level8_Spoon_Phase2::OnUp);
    posBegin = localPosition();
  }

 private:
  void OnDown() { Tween(transform()).Scale(kLiftScale, kScaleSeconds); }
  void OnDrag() { carry::Follow(transform(), carry::PointerWorld(*touch)); }

  void OnUp() {
    Ref<DragDropActiveDrop> blob;
    const Vec3 bowl = trfCenter->position();
    for (const auto& h : honeys) {
      if (!h) continue;
      const Vec3 p = h->transform().position();
      if (std::abs(p.x - bowl.x) <= kReach.x && std::abs(p.y - bowl.y) <= kReach.y) blob = h;
    }
    if (blob) {
      Run(Scoop(blob));
    } else {
      Tween(transform()).LocalMove(posBegin, kScaleSeconds);
    }
    Tween(transform()).Scale(1, kScaleSeconds);
  }

  Routine Scoop(Ref<DragDropActiveDrop> blob) {
    Transform& t = transform();
    BoxCollider2D* box = gameObject().GetComponent<BoxCollider2D>();
    if (box) box->SetEnabled(false);
    const Vec3 released = t.localPosition();
    Tween(t).LocalMove(released + kDip, 0.2f);
    co_await Tween(t).LocalRotate({0, 0, kDipAngle}, 0.2f);
    level_link::PlayClip(clip);
    Tween(t).LocalMove(released + kScoop, 0.3f);
    co_await Tween(t).LocalRotate({0, 0, kScoopAngle}, 0.3f);
    if (blob->render) blob->render->sortingOrder = kCarriedOrder;
    Transform& b = blob->transform();
    b.SetLocalScale(Vec3(kCarriedScale));
    b.SetParent(trfCenter.get(), false);
    b.SetLocalPosition({0, 0, 0});
    co_await Tween(t).Move(kOverJar, 0.3f);
    count->OnActive(Ref<IDragDropItem>(blob.get()));
    blob->GetTouch()->ActiveFalse();
    blob->gameObject().SetActive(false);
    std::erase(honeys, blob);
    if (box) box->SetEnabled(true);
    Tween(t).LocalMove(posBegin, 0.2f);
    Tween(t).LocalRotate({0, 0, 0}, 0.2f);
  }
};

}  // namespace oj
