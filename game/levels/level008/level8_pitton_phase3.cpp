// The syringe of the last phase: dropped on the honeycomb it sucks the honey out of the next
// full comb, carries it over the pot, pours it in (the pot fills by one stage) and comes home.
// Done once every comb is empty.
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/idrag_drop_item.h"
#include "game/kit/item/level_link.h"

namespace oj {

class Level8_Pitton_Phase3 : public IDragDropItem {
 public:
  DESCRIBE(Level8_Pitton_Phase3, IDragDropItem,
           Required(trfBeeHoneys, trfPitton, trfPittonIn, sprInPiton, trfHoney, renderHoneys, renderHoney2s, sprHoneys,
                    sprHoney2s),
           Optional(sprBeeHoneys, anim, clipSucking, clipPourking))

  static constexpr Vec2 kReach{3.33f, 2.0f};  // half-size of the box around the drop slot that counts as a hit
  static constexpr int kRestOrder = 7;
  static constexpr float kPushedIn = -0.471f;  // local y of the plunger, pushed in
  static constexpr float kPulledOut = -2.19f;  // local y of the plunger, pulled out
  static constexpr float kNeedleDownAngle = 103.0f;
  static constexpr Vec3 kOverPot{0, 6.67f, 0};  // world

  std::vector<Ref<Transform>> trfBeeHoneys;         // the full combs, emptied in order
  std::shared_ptr<Sprite> sprBeeHoneys;             // an emptied comb
  Ref<Transform> trfPitton;                         // the plunger
  Ref<SpriteRenderer> trfPittonIn;                  // the honey inside the syringe
  std::vector<std::shared_ptr<Sprite>> sprInPiton;  // 0 partly full, 1 full
  Ref<Transform> trfHoney;                          // the stream while pouring
  Ref<SpriteRenderer> renderHoneys;                 // the pot's honey
  Ref<SpriteRenderer> renderHoney2s;                // its surface
  std::vector<std::shared_ptr<Sprite>> sprHoneys;   // fill stages, one per comb, used in order
  std::vector<std::shared_ptr<Sprite>> sprHoney2s;  // the surface at each stage
  Ref<Animator> anim;                               // switched on when the pot is full
  std::shared_ptr<AudioClip> clipSucking;
  std::shared_ptr<AudioClip> clipPourking;

  void OnUp() override {
    Transform& t = touch->myTransform();
    Tween(t).Scale(1, kLiftSeconds);
    if (!trfDrop) return;
    const Vec3 a = t.position(), b = trfDrop->position();
    const bool hit = std::abs(a.x - b.x) <= kReach.x && std::abs(a.y - b.y) <= kReach.y;
    level_link::PlayPut(clipPut);
    if (hit) {
      OnUpTrue();
    } else {
      OnUpFalse();
    }
  }

  void OnUpTrue() override {
    SetOrder(LayerDrop);
    SetBox(false);
    if (trfBeeHoneys.empty()) return;
    Run(Pour());
  }

  // The syringe stays where it was let go.
  void OnUpFalse() override {
    SetOrder(kRestOrder);
    RotateBack();
  }

 protected:
  void Start() override { StartAndSubscribe(); }

 private:
  void SetBox(bool on) {
    if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(on);
  }

  Routine Pour() {
    Transform& t = touch->myTransform();
    Ref<Transform> comb = trfBeeHoneys.front();
    trfPitton->SetLocalPosition({0, kPushedIn, 0});
    Tween(t).Rotate({0, 0, kNeedleDownAngle}, 0.3f);
    co_await Tween(t).Move(comb->position(), 0.3f);

    trfPittonIn->gameObject().SetActive(true);
    trfBeeHoneys.erase(trfBeeHoneys.begin());
    Tween(*trfPitton).LocalMoveY(kPulledOut, 0.5f);
    level_link::PlayClip(clipSucking);
    co_await RealSeconds(0.25f);
    SpriteRenderer* combSprite = comb->gameObject().GetComponent<SpriteRenderer>();
    if (combSprite) combSprite->sprite = sprBeeHoneys;
    trfPittonIn->sprite = sprInPiton.at(0);
    co_await RealSeconds(0.25f);
    if (combSprite) combSprite->sprite = nullptr;
    trfPittonIn->sprite = sprInPiton.at(1);
    co_await Tween(t).Move(kOverPot, 0.6f);

    Tween(*trfPitton).LocalMoveY(kPushedIn, 0.5f);
    trfPittonIn->sprite = sprInPiton.at(0);
    DelayedCall(*this, 0.25f, [this] { trfPittonIn->sprite = nullptr; });
    trfHoney->gameObject().SetActive(true);
    level_link::PlayClip(clipPourking);
    co_await RealSeconds(0.5f);

    trfHoney->gameObject().SetActive(false);
    if (!sprHoneys.empty() && !sprHoney2s.empty()) {
      renderHoneys->sprite = sprHoneys.front();
      renderHoney2s->sprite = sprHoney2s.front();
      renderHoneys->gameObject().SetActive(true);
      sprHoneys.erase(sprHoneys.begin());
      sprHoney2s.erase(sprHoney2s.begin());
    }
    SetOrder(kRestOrder);
    const bool full = sprHoneys.empty();
    if (full && anim) anim->SetEnabled(true);
    Tween(t).Rotate({0, 0, rotateBegin}, 0.2f);
    co_await Tween(t).Move({posBegin.x, posBegin.y, 0}, 0.4f);
    if (!full) {
      SetBox(true);
    } else {
      touch->ActiveFalse();
      Done();
    }
  }
};

}  // namespace oj
