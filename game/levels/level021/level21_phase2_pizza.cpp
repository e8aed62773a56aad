// The pizza, carried into the oven raw and back down to the table baked.
#include "engine/animation/animator.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"

namespace oj {

class Level21_Phase2_Pizza : public ItemGame {
 public:
  DESCRIBE(Level21_Phase2_Pizza, ItemGame, Required(touch, trfGriller, trfPhase2, trfNonDone, trfDone, anim),
           Optional(trfDrop), Calls(OnReset))

  static constexpr Vec2 kReach{4.5f, 2.5f};                // half-size of the accepted box, local units
  static constexpr Vec3 kTablePosition{0.27f, -3.83f, 0};  // local, the target once baked
  static constexpr float kIntoOvenSeconds = 0.5f;
  static constexpr float kOutSeconds = 0.5f;  // real seconds from the end of baking to a live pizza

  // The baking is over: the pizza looks baked and, a moment later, can be taken out.
  void OnReset() {
    trfNonDone->gameObject().SetActive(false);
    trfDone->gameObject().SetActive(true);
    AfterReal(kOutSeconds, [this] {
      touch->myTransform().SetParent(trfPhase2.get(), true);
      if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(true);
      trfDrop = kTablePosition;
      posBegin = Vec2(touch->myTransform().localPosition());
    });
  }

  Ref<TouchSpriteRenderer> touch;
  Vec2 posBegin{0, 0};                 // local x and y of home
  Vec3 trfDrop{0.27f, 5.39f, 0};       // local target: in the oven, then on the table
  Ref<Transform> trfGriller;           // the oven's box, which holds the pizza while it bakes
  Ref<Transform> trfPhase2;            // the kitchen the pizza comes back to
  Ref<Transform> trfNonDone, trfDone;  // the raw and the baked look
  Ref<Animator> anim;                  // the baking, switched on once the pizza is in

 protected:
  void Start() override {
    carry::Wire(*this, *touch, nullptr, [this] { OnUp(); });
    posBegin = Vec2(touch->myTransform().localPosition());
  }

 private:
  void OnUp() {
    Transform& t = touch->myTransform();
    carry::Settle(*this, t);
    level_link::PlayPut(nullptr);
    Vec3 p = t.localPosition();
    if (std::abs(p.x - trfDrop.x) > kReach.x || std::abs(p.y - trfDrop.y) > kReach.y) {
      carry::GoHome(*this, t, posBegin);
      return;
    }
    if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(false);
    if (trfDone->gameObject().activeSelf()) {
      touch->ActiveFalse();
      Tween(t).LocalMove(trfDrop, carry::kHomeSeconds);
      return;
    }
    Tween(t).LocalMove(trfDrop, kIntoOvenSeconds).OnComplete([this] {
      touch->myTransform().SetParent(trfGriller.get(), true);
      anim->SetEnabled(true);
    });
  }
};

}  // namespace oj
