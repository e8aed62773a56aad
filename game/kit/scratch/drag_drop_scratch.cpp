// A tool (sponge, towel, brush) dragged over a scratch surface to clean it: the scratch tool's
// steps with the kit's own finish. While held it shows `trfDrag` instead of `trfBegin`; a release
// that finds enough erased plays its clean sound, hides the dirt (`trfScrath`), shows the effect
// (`trfEffect`), sends the tool away and counts. Used before its requirement is met, it costs a
// life.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "game/kit/item/level_link.h"
#include "game/kit/scratch/scratch_tool.h"

namespace oj {

class DragDropScratch : public ScratchTool {
 public:
  DESCRIBE(DragDropScratch, ScratchTool, Optional(trfBegin, trfDrag, trfScrath, clip, EventClean))

  static constexpr int kCleanFx = 8;  // the sound manager's entry for a finished clean

  DragDropScratch() {
    progressClean = 0.9f;
    setupDelay = -1;
    wrongMove = WrongMoveReaction::ReduceLive;
    praise = false;
  }

  Ref<Transform> trfBegin;          // shown while the tool is not held
  Ref<Transform> trfDrag;           // shown while it is held
  Ref<Transform> trfScrath;         // hidden once clean
  std::shared_ptr<AudioClip> clip;  // finish sound; empty: sound effect 8
  Event<> EventClean;

 protected:
  void OnPressed() override {
    Shown(trfBegin, false);
    Shown(trfDrag, true);
  }
  void OnReleased() override {
    Shown(trfBegin, true);
    Shown(trfDrag, false);
  }
  void OnFinished() override {
    if (clip) {
      level_link::PlayClip(clip);
    } else {
      level_link::PlayFx(kCleanFx);
    }
    Shown(trfScrath, false);
    EventClean.Invoke();
    Shown(trfEffect, true);
    gameObject().SetActive(false);
    Done();
  }

 private:
  static void Shown(const Ref<Transform>& t, bool on) {
    if (t) t->gameObject().SetActive(on);
  }
};

}  // namespace oj
