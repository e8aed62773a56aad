#pragma once
// A rubbing tool of the rug-washing level (the water, the foam and the scrubbing brush): held and
// rubbed over the rug it paints its layer onto its own surface; a release with the layer laid
// over enough of the rug ends its pass. Each rug starts again with OnReset.
#include "game/kit/scratch/scratch_tool.h"

namespace oj {

// Defined in level6_all_phase.h, which files including this one include as well.
class Level6_AllPhase;

class Level6_Scratch : public ScratchTool {
 public:
  DESCRIBE(Level6_Scratch, ScratchTool, Required(Level6), Optional(trfScrath), Calls(OnReset))

  static constexpr float kResetDelay = 1.0f;       // game seconds after start
  static constexpr Vec3 kHome{0.0f, -5.0f, 0.0f};  // local pose the tool rests at
  static constexpr float kPassDelay = 0.2f;        // real seconds from the finishing release to the swap

  Level6_Scratch() {
    mode = ScratchMode::Restore;
    progressClean = 0.1f;  // fraction left unpainted at which the pass is finished
    setupDelay = -1;       // the first rug is readied by OnReset
    praise = false;
  }

  // A fresh rug: the layer gone again (surface filled and reported), the tool usable.
  void OnReset();

  Ref<Transform> trfScrath;  // the layer's object, put back in place on reset
  Ref<Level6_AllPhase> Level6;

 protected:
  void Start() override;
  Vec3 Home() const override { return kHome; }
  void OnFinished() override;
};

}  // namespace oj
