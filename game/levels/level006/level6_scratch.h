#pragma once
// A rubbing tool of the rug-washing level (the water, the foam and the scrubbing brush): held and
// rubbed over the rug it paints its layer onto its own surface; a release with the layer laid
// over enough of the rug ends its pass.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

// Defined in level6_all_phase.h, which files including this one include as well.
class Level6_AllPhase;

class Level6_Scratch : public Behaviour {
 public:
  DESCRIBE(Level6_Scratch, Behaviour, Required(touch, scratchCard, eraseProgress, Level6),
           Optional(trfActiveWhenMove, trfScrath, progressClean, source), Calls(OnReset, OnProgress))

  static constexpr float kResetDelay = 1.0f;       // game seconds after start
  static constexpr Vec3 kHome{0.0f, -5.0f, 0.0f};  // local pose the tool rests at
  static constexpr float kHomeSeconds = 0.2f;
  static constexpr float kPassDelay = 0.2f;  // real seconds from the finishing release to the swap

  TouchSpriteRenderer* GetTouch() const { return touch.get(); }
  // A fresh rug: the layer gone again (surface filled and reported), the tool usable.
  void OnReset();
  // The reporter's handler: the last fraction of the rug not yet painted.
  void OnProgress(float value) { progress = value; }

  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfActiveWhenMove;    // shown while the tool is held (its spray or drips)
  Ref<ScratchLayer> scratchCard;       // the layer this tool paints
  Ref<ScratchProgress> eraseProgress;  // its reporter
  Ref<Transform> trfScrath;            // the layer's object, put back in place on reset
  Ref<Level6_AllPhase> Level6;
  float progressClean = 0.1f;  // fraction left unpainted at which the pass is finished
  Ref<AudioSource> source;     // the tool's loop while held
  // The last fraction reported. It starts at 1, as the filled surface reports: a release
  // before the first report must not read as a finished pass.
  float progress = 1.0f;

 protected:
  void Start() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
};

}  // namespace oj
