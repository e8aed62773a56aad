// A worm on the garden's plant: flicked away (released while still moving fast) it leaps off
// the screen; let go slowly it wriggles back to where it was.
#include <string>

#include "engine/tween/tween.h"
#include "game/kit/anim/spine_anim.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level20_Worm : public ItemGame {
 public:
  DESCRIBE(Level20_Worm, ItemGame, Required(touch, anim), Optional(animIdle, animAction, posIdle, posAction))

  static constexpr float kFlickSpeed = 0.05f;  // units moved over the last drag event
  static constexpr float kAwayX = 20.0f;       // units off to the side it leaps to
  static constexpr float kLeapSeconds = 1.0f;
  static constexpr float kHomeSeconds = 0.2f;
  static constexpr float kLiftScale = 1.1f;

  Ref<TouchSpriteRenderer> touch;
  Ref<SpineAnim> anim;
  std::string animIdle = "Idle";       // played while it rests
  std::string animAction = "Wriggle";  // played while it is held
  Vec3 posIdle{0, 0, 0};               // the animation object's local position at rest
  Vec3 posAction{0, 0, 0};             // and while held
  Vec3 posBegin{0, 0, 0};              // world position at start
  float velocity = 0;                  // units the pointer moved over the last drag event
  Vec3 oldPos{0, 0, 0};                // the pointer's world point at the last event
  int direction = 1;                   // +1 when the last drag went right, else -1

 protected:
  void Start() override {
    posBegin = position();
    touch->eventOnMouseDown.Connect(this, &Level20_Worm::OnDown);
    touch->eventOnMouseDrag.Connect(this, &Level20_Worm::OnDrag);
    touch->eventOnMouseUp.Connect(this, &Level20_Worm::OnUp);
  }

 private:
  Vec3 Pointer() const {
    Vec3 p = carry::PointerWorld(*touch);
    return {p.x, p.y, position().z};
  }
  void Pose(const std::string& name, Vec3 at) {
    anim->Play(name, true, 1);
    anim->SetLocalPosition(at);
  }
  void OnDown() {
    Tween(transform()).Scale(kLiftScale, kHomeSeconds);
    Pose(animAction, posAction);
    velocity = 0;
    oldPos = Pointer();
    level_link::PlayPick(nullptr);
  }
  void OnDrag() {
    Vec3 p = Pointer();
    carry::Follow(transform(), p);
    velocity = glm::distance(Vec2(oldPos), Vec2(p));
    direction = p.x > oldPos.x ? 1 : -1;
    oldPos = p;
  }
  void OnUp() {
    Tween(transform()).Scale(1.0f, kHomeSeconds);
    if (velocity >= kFlickSpeed) {
      touch->ActiveFalse();
      const Vec3 p = position();
      Tween(transform()).Jump({direction * kAwayX, p.y, 0}, p.y + 1, 1, kLeapSeconds);
      level_link::PlayPut(nullptr);
      Done();
      return;
    }
    Pose(animIdle, posIdle);
    Tween(transform()).Move(posBegin, kHomeSeconds);
  }
};

}  // namespace oj
