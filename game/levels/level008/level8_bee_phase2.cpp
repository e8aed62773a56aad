// A bee of the garden phase: held, it follows the finger through the physics engine; touching
// the hive it flies in and shrinks away, and counts.
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_handler_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "game/shell/level_manager.h"

namespace oj {

class Level8_Bee_Phase2 : public ItemGame, public ContactHandler2D {
 public:
  DESCRIBE(Level8_Bee_Phase2, ItemGame, Optional(source))

  static constexpr const char* kHiveTag = "Hive";
  static constexpr Vec3 kHiveEntrance{3.297f, 5.397f, 0};  // local, in the bees' parent
  static constexpr float kEnterDelay = 0.5f;               // real seconds from the hive to the flight in
  static constexpr float kEnterSeconds = 1.0f;

  Ref<TouchSpriteRenderer> touch;  // taken from the bee's own object
  Ref<Rigidbody2D> rid;            // taken from the bee's own object
  Ref<AudioSource> source;         // the buzzing
  bool IsTouch = false;            // the bee is held
  bool IsMouse = false;            // the pointer's first button is down

  void OnTriggerEnter2D(Collider2D& other) override {
    if (!other.gameObject().CompareTag(kHiveTag) || !touch || !touch->enabled()) return;
    if (source) source->Stop();
    touch->ActiveFalse();
    // A consumed touch never sees its release, so the hold ends here: otherwise the bee would
    // go on chasing the finger on its way into the hive.
    IsTouch = false;
    DelayedCall(*this, kEnterDelay, [this] {
      Tween(transform()).LocalMove(kHiveEntrance, kEnterSeconds).Ease(Ease::InBack).OnComplete([this] {
        Done();
        gameObject().SetActive(false);
      });
      Tween(transform()).Scale(0, kEnterSeconds).Ease(Ease::InBack);
    });
  }

 protected:
  void Start() override {
    touch = gameObject().GetComponent<TouchSpriteRenderer>();
    rid = gameObject().GetComponent<Rigidbody2D>();
    touch->eventOnMouseDown.Connect(this, [this] { IsTouch = true; });
    touch->eventOnMouseUp.Connect(this, [this] { IsTouch = false; });
    if (source && !GameConfig::Data.VolumeSound) source->volume = 0;
  }

  void Update() override {
    // Without the game's managers (a bare scene) play counts as going on.
    const bool playing = !GameControl::Instance || GameControl::Instance->isGamePlay;
    const bool pending = LevelManager::Instance && LevelManager::Instance->PendingGame;
    if (playing && !pending) IsMouse = engine().system<Input>().MouseButton();
  }

  void FixedUpdate() override {
    if (!IsMouse || !IsTouch || !rid) return;
    const Vec2 at = rid->position();
    const Vec3 pointer = level_link::ScreenToWorld(engine().system<Input>().mousePosition());
    rid->MovePosition(at + (Vec2(pointer) - at) * carry::kFollow);
  }
};

// Sound events of the level; the sound manager's by-name entry plays nothing for them.
struct Level8_SoundNameDefine {
  static constexpr const char* LV8_BEE_BZZZ = "event:/gameplay/lv_8/lv8_BeeBzzz";
};

}  // namespace oj
