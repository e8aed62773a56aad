// A drag item that takes the engine's pointer callbacks on its own collider (no touch source)
// and applies the input guard itself; it goes to the first free slot near its release, in local
// positions, and glides home otherwise. A release the guard drops after a press went through is
// taken as soon as input is, so the item never stays lifted.
#include <vector>

#include "engine/input/pointer_handler.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/drop/transform_target_drop.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"

namespace oj {

class DragDropNormalTarget_H : public ItemGame, public PointerHandler {
 public:
  DESCRIBE(DragDropNormalTarget_H, ItemGame, Required(correctForms),
           Optional(render, LayerDrop, LayerDrag, distance, col))

  static constexpr float kScaleSeconds = 0.1f;
  static constexpr float kMoveSeconds = 0.2f;

  std::vector<Ref<TransformTargetDrop>> correctForms;
  Ref<SpriteRenderer> render;
  int LayerDrop = 0;
  int LayerDrag = 0;
  float distance = 1;  // local units
  Ref<Collider2D> col;

  void OnPointerDown(const PointerEvent& /*e*/) override {
    if (level_link::InputBlocked() || finish) return;
    TakeHeldRelease();
    pressed_ = true;
    if (render) {
      render->SetSortingLayerName("Item");
      render->SetSortingOrder(LayerDrag);
    }
    Tween(transform()).Scale(carry::kLiftScale, kScaleSeconds);
    Tween(transform()).Rotate({0, 0, 0}, kMoveSeconds);
  }
  void OnPointerDrag(const PointerEvent& e) override {
    if (level_link::InputBlocked() || finish) return;
    TakeHeldRelease();
    carry::Follow(transform(), level_link::ScreenToWorld(e.screen), true);
  }
  void OnPointerUp(const PointerEvent& /*e*/) override {
    if (level_link::InputBlocked()) {
      releaseHeld_ = pressed_;
      return;
    }
    releaseHeld_ = false;
    Released();
  }

 protected:
  void Start() override {
    finish = false;
    if (col) col->SetEnabled(true);
    resetPos = Vec2(localPosition());
    resetRotate = ZDegrees(transform().localRotation());
  }
  void Update() override {
    if (releaseHeld_ && !level_link::InputBlocked()) TakeHeldRelease();
  }
  void OnDisable() override { pressed_ = releaseHeld_ = false; }

 private:
  void TakeHeldRelease() {
    if (!releaseHeld_) return;
    releaseHeld_ = false;
    Released();
  }
  void Released() {
    pressed_ = false;
    Tween(transform()).Scale(1.0f, kScaleSeconds);
    Vec2 at(localPosition());
    for (auto& slot : correctForms) {
      if (!slot || slot->HasItem()) continue;
      if (glm::distance(at, Vec2(slot->localPosition())) > distance) continue;
      Tween(transform()).LocalMove(slot->localPosition(), kMoveSeconds);
      if (render) render->SetSortingOrder(LayerDrop);
      finish = true;
      if (col) col->SetEnabled(false);
      slot->SetHasItem();
      Done();
      return;
    }
    finish = false;
    Tween(transform()).LocalMove({resetPos.x, resetPos.y, 0}, kMoveSeconds);
    Tween(transform()).LocalRotate({0, 0, resetRotate}, kMoveSeconds);
  }

  bool finish = false;
  bool pressed_ = false;      // a press went through and its release has not
  bool releaseHeld_ = false;  // that release came while input was blocked
  Vec2 resetPos{0, 0};
  float resetRotate = 0;  // degrees
};

}  // namespace oj
