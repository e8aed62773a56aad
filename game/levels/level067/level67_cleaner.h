#pragma once
// The mop of the tidying level. It waits out of sight while the scene still reports jobs to it
// (OnShow, one per job, each with that job's touch source); when the last has come it slides
// in to local x 0. Then it wipes the floor clean: held, its surface takes strokes; let go, it
// stays where it is. Once at least 98 % of the dirt is off, the dirt goes, the floor's finishing
// touches show, and the mop is put away; its report and closing sound follow a moment later.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "game/kit/scratch/scratch_tool.h"

namespace oj {

class Level67_Cleaner : public ScratchTool {
 public:
  DESCRIBE(Level67_Cleaner, ScratchTool, Required(trfScrath), Optional(anims, clip, Event), Calls(OnShow))

  static constexpr float kClean = 0.98f;        // erased fraction that finishes it
  static constexpr float kSlideSeconds = 1;     // the slide into view
  static constexpr float kDoneSeconds = 1.5f;   // real seconds from clean to the report
  static constexpr float kClipSeconds = 0.85f;  // real seconds from clean to `clip`
  static constexpr int kSuccessFx = 8;          // the sound manager's success sound

  Level67_Cleaner();

  // A job it waits for is done; `source` is that job's touch source.
  void OnShow(Ref<TouchSpriteRenderer> source);

  Ref<Transform> trfScrath;            // the dirt, hidden once clean
  std::vector<Ref<GameObject>> anims;  // shown once clean
  std::shared_ptr<AudioClip> clip;     // played a moment after
  oj::Event<> Event;                   // raised once clean

 protected:
  void Start() override;
  // It has no gate of its own: until its jobs are done it is out of reach.
  bool GateMet() const override { return true; }
  void OnFinished() override;
};

}  // namespace oj
