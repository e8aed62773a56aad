// A detergent bottle. Held, it loses its cap; let go with its pouring point over the open drawer
// it tips over the drawer and pours, and is put away once its detergent is in. Let go anywhere
// else it goes home and only then takes its cap back.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_tool.h"
#include "game/levels/level052/level52_washing_room.h"

namespace oj {

class Level52_Phase1_Water : public TouchTool {
 public:
  DESCRIBE(Level52_Phase1_Water, TouchTool, Required(trfNap, shelf, trfCenter, trfWater),
           Optional(clipPut, clipPick, IsBlue))

  static constexpr Vec2 kDrawerReach{0.8f, 0.5f};     // half-size of the box round the drawer
  static constexpr Vec3 kPourAt{-0.761f, 3.904f, 0};  // local: tipped over the drawer
  static constexpr float kPourTurn = 120.0f;          // degrees about z when tipped
  static constexpr float kTipSeconds = 0.5f;
  static constexpr float kPourSeconds = 0.25f;  // real time from the stream to the detergent in the drawer
  static constexpr float kBackSeconds = 0.2f;
  static constexpr int kHeldOrder = 2;
  static constexpr int kRestOrder = 0;

  Level52_Phase1_Water() {
    stayOnRelease = true;  // it pours or goes back by itself
    praise = false;
    wrongMove = WrongMoveReaction::Nothing;
  }

  std::shared_ptr<AudioClip> clipPut;   // empty: the random put sound
  std::shared_ptr<AudioClip> clipPick;  // empty: the random pick sound
  bool IsBlue = false;                  // which detergent it holds
  Ref<Transform> trfNap;                // the cap
  Ref<Level52_Phase1_Shelf> shelf;
  Ref<Transform> trfCenter;  // the pouring point, held over the drawer
  Ref<Transform> trfWater;   // the stream, shown while it pours

 protected:
  void Awake() override {
    if (!render) render = gameObject().GetComponent<SpriteRenderer>();
  }

  void OnPressed() override {
    carry::Lift(*this, touch->myTransform(), clipPick);
    if (render) render->SetSortingOrder(kHeldOrder);
    trfNap->gameObject().SetActive(false);
  }

  void OnReleased() override {
    level_link::PlayPut(clipPut);
    const bool over = carry::HitBox(Vec2(trfCenter->position()), Vec2(shelf->transform().position()), kDrawerReach);
    if (!shelf->CheckCloseShelf() && over) {
      Pour();
    } else {
      GoBack();
    }
  }

 private:
  void Pour() {
    if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(false);
    Transform& t = touch->myTransform();
    Tween(t).LocalMove(kPourAt, kTipSeconds);
    Tween(t).LocalRotate({0, 0, kPourTurn}, kTipSeconds).OnComplete([this] {
      trfWater->gameObject().SetActive(true);
      DelayedCall(*this, kPourSeconds, [this] {
        shelf->SetWater(IsBlue);
        gameObject().SetActive(false);
      });
    });
  }

  void GoBack() {
    Transform& t = touch->myTransform();
    Tween(t).Scale(1.0f, kBackSeconds);
    Tween(t).LocalMove({posBegin.x, posBegin.y, 0}, kBackSeconds).OnComplete([this] {
      if (render) render->SetSortingOrder(kRestOrder);
      trfNap->gameObject().SetActive(true);
    });
  }
};

}  // namespace oj
