// The room and the box of the unpacking level: the room slides in at the start, and once every
// object has been put away the lid closes, the whole level slides out and the outro counts.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/common/intro_outro.h"

namespace oj {

class InterOutro_Lv1 : public IntroOutro {
 public:
  DESCRIBE(InterOutro_Lv1, IntroOutro, Required(trfBG, trfNapHop, touchOutro),
           Optional(clipThrow, clipThrow2, clipWood, trfEffect), Calls(CheckOutro))

  static constexpr float kEntranceDelay = 1.0f;  // real seconds
  static constexpr float kEntranceSeconds = 1.0f;
  static constexpr float kLidSlideSeconds = 0.75f;
  static constexpr float kLidClosedY = 1.79f;  // world y of the lid on the box
  static constexpr float kLidDropSeconds = 0.25f;
  static constexpr float kPauseSeconds = 1.0f;  // real seconds, before the outro and before the exit
  static constexpr float kExitX = -14.5f;       // world x the level's root slides to
  static constexpr float kExitSeconds = 1.0f;
  static constexpr int kTaskDoneSound = 8;  // the sound manager's end-of-task effect

  // One of the objects to put away is finished; the outro runs once all are.
  void CheckOutro(Ref<TouchSpriteRenderer> touch) {
    std::erase_if(touchOutro, [&touch](const Ref<TouchSpriteRenderer>& t) { return t == touch; });
    if (!touchOutro.empty() || outroStarted_) return;
    outroStarted_ = true;
    AfterReal(kPauseSeconds, [this] { CloseLid(); });
  }

  Ref<Transform> trfBG;      // the room that slides in
  Ref<Transform> trfNapHop;  // the box lid
  std::shared_ptr<AudioClip> clipThrow;
  std::shared_ptr<AudioClip> clipThrow2;
  std::shared_ptr<AudioClip> clipWood;
  Ref<Transform> trfEffect;  // shown when the lid lands
  std::vector<Ref<TouchSpriteRenderer>> touchOutro;

 protected:
  void Start() override {
    AfterReal(kEntranceDelay, [this] {
      Tween(*trfBG).MoveX(0, kEntranceSeconds).Ease(Ease::OutBack);
      level_link::PlayClip(clipThrow);
    });
  }

 private:
  void CloseLid() {
    level_link::PlayClip(clipThrow2);
    Tween(*trfNapHop).MoveX(0, kLidSlideSeconds).OnComplete([this] {
      Tween(*trfNapHop).MoveY(kLidClosedY, kLidDropSeconds).OnComplete([this] { LidLanded(); });
    });
  }

  void LidLanded() {
    level_link::PlayClip(clipWood);
    if (trfEffect) {
      trfEffect->gameObject().SetActive(true);
      level_link::PlayFx(kTaskDoneSound);
    }
    AfterReal(kPauseSeconds, [this] {
      level_link::PlayClip(clipThrow2);
      Transform* root = level_link::LevelRoot();
      if (!root) {
        Done();
        return;
      }
      Tween(*root).MoveX(kExitX, kExitSeconds).Ease(Ease::InBack).OnComplete([this] { Done(); });
    });
  }

  bool outroStarted_ = false;
};

}  // namespace oj
