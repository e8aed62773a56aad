// A thing to put on the girl before the beach. Dropped within its box around the place it is
// drawn in, the placed picture shows and the loose one goes; anything else glides home. A thing
// with no place (nothing to show) is a wrong move wherever it is dropped.
#include <algorithm>
#include <memory>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level039/level39_all_phase.h"

namespace oj {

class Level39_DragDrop : public ItemGame {
 public:
  DESCRIBE(Level39_DragDrop, ItemGame, Required(touch, Level39),
           Optional(clipPut, clipPick, sizeDrop, LayerDrag, localPositionDrop, render), Calls(UpdateReferences))

  static constexpr float kLiftSeconds = 0.2f;
  static constexpr float kMinDropSide = 1.0f;  // units

  // Set-up helper for authoring the scene; nothing in play calls it.
  void UpdateReferences() {
    render = gameObject().GetComponent<SpriteRenderer>();
    touch = gameObject().GetComponent<TouchSpriteRenderer>();
    if (auto* box = gameObject().GetComponent<BoxCollider2D>()) sizeDrop = box->size;
  }

  std::shared_ptr<AudioClip> clipPut;   // empty: the random put sound
  std::shared_ptr<AudioClip> clipPick;  // empty: the random pick sound
  Vec2 sizeDrop{1, 1};                  // full width and height of the box around the place
  int LayerDrag = 0;                    // sorting order while held
  Ref<Transform> localPositionDrop;     // the placed picture, hidden until placed; none: no place
  Ref<SpriteRenderer> render;
  Ref<TouchSpriteRenderer> touch;
  Ref<Level39_AllPhase> Level39;
  Vec2 posBegin{0, 0};  // local position at start

 protected:
  void Start() override {
    sizeDrop = {std::max(sizeDrop.x, kMinDropSide), std::max(sizeDrop.y, kMinDropSide)};
    posBegin = Vec2(touch->myTransform().localPosition());
    touch->eventOnMouseDown.Connect(this, [this] { OnDown(); });
    touch->eventOnMouseDrag.Connect(this, [this] { carry::Follow(touch->myTransform(), carry::PointerWorld(*touch)); });
    touch->eventOnMouseUp.Connect(this, [this] { OnUp(); });
  }

 private:
  void OnDown() {
    Tween(touch->myTransform()).Scale(carry::kLiftScale, kLiftSeconds);
    if (render) render->SetSortingOrder(LayerDrag);
    level_link::PlayPick(clipPick);
  }

  void OnUp() {
    Transform& t = touch->myTransform();
    Tween(t).Scale(1.0f, kLiftSeconds);
    level_link::PlayPut(clipPut);
    if (!localPositionDrop) {
      OnReduceLive();
      GoHome();
      return;
    }
    const Vec2 d = glm::abs(Vec2(t.position()) - Vec2(localPositionDrop->position()));
    if (d.x > sizeDrop.x / 2 || d.y > sizeDrop.y / 2) {
      GoHome();
      return;
    }
    localPositionDrop->gameObject().SetActive(true);
    touch->ActiveFalse();
    touch->gameObject().SetActive(false);
    Level39->CheckEndPhase1(touch.get());
    Done();
  }

  void GoHome() { Tween(touch->myTransform()).LocalMove({posBegin.x, posBegin.y, 0}, kLiftSeconds); }
};

}  // namespace oj
