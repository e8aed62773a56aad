// A drag item that snaps at once onto the first free slot within reach of its release, and
// jumps back to where it started otherwise.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/drop/transform_target_drop.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class DragDropItemMultiTarget : public ItemGame {
 public:
  DESCRIBE(DragDropItemMultiTarget, ItemGame, Required(touch, correctForms),
           Optional(distance, clipPut, clipPick, EventDone))

  static constexpr float kLiftSeconds = 0.1f;

  std::vector<Ref<TransformTargetDrop>> correctForms;  // the slots it may take, in order of preference
  Ref<TouchSpriteRenderer> touch;
  float distance = 1;  // world units from a slot within which a release takes it
  std::shared_ptr<AudioClip> clipPut;
  std::shared_ptr<AudioClip> clipPick;
  Event<> EventDone;

 protected:
  void Start() override {
    finish = false;
    resetPos = Vec2(localPosition());
    touch->eventOnMouseUp.Connect(this, &DragDropItemMultiTarget::OnUp);
    touch->eventOnMouseDrag.Connect(this, &DragDropItemMultiTarget::OnDrag);
    touch->eventOnMouseDown.Connect(this, &DragDropItemMultiTarget::OnDown);
  }

 private:
  void OnDown() {
    if (finish) return;
    Tween(transform()).Scale(carry::kLiftScale, kLiftSeconds);
    level_link::PlayPick(clipPick);
  }
  void OnDrag() {
    if (finish) return;
    carry::Follow(transform(), carry::PointerWorld(*touch), true);
  }
  void OnUp() {
    Tween(transform()).Scale(1.0f, kLiftSeconds);
    level_link::PlayPut(clipPut);
    for (auto& slot : correctForms) {
      if (!slot || slot->HasItem()) continue;
      if (glm::distance(Vec2(position()), Vec2(slot->position())) > distance) continue;
      Vec3 s = slot->position();
      SetPosition({s.x, s.y, 0});
      finish = true;
      slot->SetHasItem();
      touch->ActiveFalse();
      Done();
      EventDone.Invoke();
      return;
    }
    finish = false;
    // The start's local position is written back as a world position: scenes keep these items
    // under a parent at the origin.
    SetPosition({resetPos.x, resetPos.y, 0});
  }

  bool finish = false;
  Vec2 resetPos{0, 0};
};

}  // namespace oj
