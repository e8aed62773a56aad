// Something lying about while the beach things are packed: dragged onto its place it is packed
// (the packed picture there shows and the loose one goes) when it belongs, and goes back home
// when it does not, or when it is dropped anywhere else. A wrong object costs nothing.
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/special1/spc_level1_all_phase.h"

namespace oj {

class SPCLevel1_DragDrop : public Behaviour {
 public:
  DESCRIBE(SPCLevel1_DragDrop, Behaviour, Required(trfDrop),
           Optional(sizeDrop, IsTrue, IsPhase1, trfActive, LayerDrag, LayerDropFalse))

  Ref<Transform> trfDrop;    // the place this object is tested against
  Vec2 sizeDrop{1, 1};       // units: half-width and half-height of the accepted box around trfDrop
  bool IsTrue = false;       // it belongs in that place
  bool IsPhase1 = false;     // it belongs to the bag (else to the cool box)
  Ref<Transform> trfActive;  // the packed picture shown in the place once this one is in
  int LayerDrag = 0;         // sorting order while held
  int LayerDropFalse = 0;    // sorting order after going back home

 protected:
  void Start() override {
    render_ = gameObject().GetComponent<SpriteRenderer>();
    touch_ = gameObject().GetComponent<TouchSpriteRenderer>();
    if (!touch_) return;
    touch_->eventOnMouseDown.Connect(this, &SPCLevel1_DragDrop::OnDown);
    touch_->eventOnMouseDrag.Connect(this, &SPCLevel1_DragDrop::OnDrag);
    touch_->eventOnMouseUp.Connect(this, &SPCLevel1_DragDrop::OnUp);
    posBegin_ = Vec2(localPosition());
  }

 private:
  void OnDown() {
    if (render_) render_->SetSortingOrder(LayerDrag);
    level_link::PlayPick(nullptr);
  }

  void OnDrag() { carry::Follow(*touch_); }

  void OnUp() {
    level_link::PlayPut(nullptr);
    const bool hit = carry::HitBox(position(), trfDrop->position(), sizeDrop);
    if (hit && IsTrue) {
      Packed();
      return;
    }
    carry::GoHome(*this, transform(), posBegin_).OnComplete([this] {
      if (render_) render_->SetSortingOrder(LayerDropFalse);
    });
  }

  void Packed() {
    if (auto* phases = SPCLevel1_AllPhase::Instance.get()) {
      if (IsPhase1)
        phases->EndPhase1_1(touch_);
      else
        phases->EndPhase1(touch_);
    }
    if (trfActive) trfActive->gameObject().SetActive(true);
    gameObject().SetActive(false);
  }

  Ref<SpriteRenderer> render_;
  Ref<TouchSpriteRenderer> touch_;
  Vec2 posBegin_{0, 0};  // local x and y at start
};

}  // namespace oj
