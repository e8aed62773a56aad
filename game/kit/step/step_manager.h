#pragma once
// The sequencer of a step scene: the ordered steps and the index of the current one. Its state
// is process-wide, so every step-kit component reads it without a reference; it is reset only
// when a new sequencer wakes.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "game/kit/step/item_step.h"

namespace oj {

class StepManager : public Behaviour {
 public:
  DESCRIBE(StepManager, Behaviour, Required(itemSteps),
           Optional(isActiveEmoji, isActiveEmojiDone, clip, timeDelayWin, _clipDones), Calls(OnCipDone))

  static inline Ref<StepManager> Instance;    // the sequencer of the loaded scene
  static inline int index = 0;                // the current step; the number of steps once all are done
  static inline bool isEmoji = false;         // a press on another step's draggable shows the angry face
  static inline bool isEmojiDone = false;     // a finished step shows the happy face
  static inline float delayTimeComplete = 0;  // game seconds from the last step's finish to its report

  // Advances the sequence; true when the step that just finished was the last one.
  bool Next();
  // One random advance clip, once, on the sound manager's loop source.
  void OnCipDone();

  std::vector<Ref<ItemStep>> itemSteps;  // at least one
  bool isActiveEmoji = false;
  bool isActiveEmojiDone = false;
  std::shared_ptr<AudioClip> clip;  // played when the last step finishes
  float timeDelayWin = 0;           // game seconds, copied to delayTimeComplete
  std::vector<std::shared_ptr<AudioClip>> _clipDones;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace oj
