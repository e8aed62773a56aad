// The sleepy bear in its bed. Every task done for it cheers it up; when the last one is done it
// settles down to sleep and, 2 s after its happy turn, counts. Wrong moments of the scene make
// it sulk, but only while it is idle.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/kit/anim/spine_anim.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level33_Bear : public ItemGame {
 public:
  DESCRIBE(Level33_Bear, ItemGame, Required(anim, animIdle, animHappy, animSad, animWin),
           Optional(touchWin, clipWin, clipHappy, clipSad), Calls(OnWin, OnSad))

  static constexpr float kDoneSeconds = 2.0f;  // real seconds from the end of the happy turn

  // The task of `touch` is finished.
  void OnWin(Ref<TouchSpriteRenderer> touch) {
    OnLove();
    auto it = std::find_if(touchWin.begin(), touchWin.end(),
                           [&](const Ref<TouchSpriteRenderer>& t) { return t.get() == touch.get(); });
    if (it != touchWin.end()) touchWin.erase(it);
    if (touchWin.empty()) {
      level_link::PlayClip(clipHappy);
      // When the happy turn of an earlier task is still running, the animation refuses to start
      // it again; that turn's own end (AfterHappy) sees the list empty and finishes the level.
      anim->Play(animHappy, true, 1, [this] { AfterHappy(); });
      return;
    }
    if (!Idle()) return;
    level_link::PlayClip(clipHappy);
    anim->Play(animHappy, true, 1, [this] { AfterHappy(); });
  }

  void OnSad() {
    if (!Idle()) return;
    level_link::PlayClip(clipSad);
    anim->Play(animSad, true, 1, [this] { anim->Play(animIdle, true); });
  }

  Ref<SpineAnim> anim;
  std::string animIdle, animHappy, animSad, animWin;
  std::vector<Ref<TouchSpriteRenderer>> touchWin;  // the tasks still to finish
  std::shared_ptr<AudioClip> clipWin, clipHappy, clipSad;

 private:
  // The bear counts as idle when the animation last asked for is the idle one, or none.
  bool Idle() const { return anim->NameAnimation.empty() || anim->NameAnimation == animIdle; }

  void AfterHappy() {
    if (!touchWin.empty()) {
      anim->Play(animIdle, true);
      return;
    }
    if (won_) return;
    won_ = true;
    AfterReal(kDoneSeconds, [this] { Done(); });
    level_link::PlayClip(clipWin);
    anim->Play(animWin, true);
  }

  bool won_ = false;
};

}  // namespace oj
