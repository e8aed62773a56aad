// The glossy top coat, the last step and the level's counted item. Finished, it counts, the
// table slides away and the finished hand comes down to show itself off: it poses for a moment,
// then drops a little and the celebration shows. Its event list runs at the finish and again at
// the end of the show.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level030/level30_all_phase.h"
#include "game/levels/level030/level30_scratch_tool.h"

namespace oj {

class Level30_Glossy : public Level30_ScratchTool {
 public:
  DESCRIBE(Level30_Glossy, Level30_ScratchTool, Optional(trfPhase2, trfPhase3, anim, clip))

  static constexpr float kShowY = 1.5f;    // world y the finished hand comes down to
  static constexpr float kAwayX = -20.0f;  // world x the table leaves to
  static constexpr float kMoveSeconds = 1.0f;
  static constexpr float kPoseSeconds = 3.0f;  // real seconds of posing
  static constexpr float kDropY = -5.0f;       // world y the hand drops to at the end
  static constexpr float kDropSeconds = 0.5f;
  static constexpr int kCheerFx = 8;  // the sound manager's entry for a finished task

  int Step() const override { return 6; }

  Ref<Transform> trfPhase2;  // the table with the hand and the tools
  Ref<Transform> trfPhase3;  // the finished hand's show
  Ref<Animator> anim;        // the pose, enabled when the show arrives
  std::shared_ptr<AudioClip> clip;

 protected:
  bool Tilts() const override { return true; }
  // Its trfEffect is shown at the end of the show.
  void OnFinished() override {
    Level30_AllPhase::SetIndex(7);
    scratchCard->ClearInstantly();
    ClickEvent.Invoke();
    Done();
    if (trfPhase2) Tween(*trfPhase2).MoveX(kAwayX, kMoveSeconds);
    if (trfPhase3) Tween(*trfPhase3).MoveY(kShowY, kMoveSeconds).OnComplete([this] { Pose(); });
  }

 private:
  void Pose() {
    if (anim) anim->SetEnabled(true);
    AfterReal(kPoseSeconds, [this] { Tween(*trfPhase3).MoveY(kDropY, kDropSeconds).OnComplete([this] { Cheer(); }); });
  }
  void Cheer() {
    if (trfEffect) trfEffect->gameObject().SetActive(true);
    level_link::PlayFx(kCheerFx);
    level_link::PlayClip(clip);
    ClickEvent.Invoke();
  }
};

}  // namespace oj
