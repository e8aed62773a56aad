#pragma once
// A washing tool of the sink: the dish-liquid bottle (which paints foam on) or a scrubber (which
// takes it off). Held, it follows the finger and opens the current dish's surface; released, it
// goes back to its place, and when its stroke is finished by its mode and threshold it hands
// over to the next tool. It never reports itself done: the washing phase ends the level's part.
// The dish and its progress are the washing phase's, which moves on from dish to dish.
#include "game/kit/scratch/scratch_tool.h"
#include "game/levels/level007/level7_phase2.h"

namespace oj {

class Level7_Scratch : public ScratchTool {
 public:
  DESCRIBE(Level7_Scratch, ScratchTool, Required(Level7), Calls(OnReset))

  static constexpr float kHandOverDelay = 0.2f;  // real seconds from a finished stroke to the washing's turn

  Level7_Scratch() {
    progressClean = 0.1f;
    setupDelay = -1;  // the washing phase readies each dish
    praise = false;
  }

  // Makes the tool pressable again.
  void OnReset();

  Ref<Level7_Phase2> Level7;

 protected:
  ScratchLayer* Surface() const override { return Level7 ? Level7->scratchCard.get() : nullptr; }
  float Progress() const override { return Level7->progress; }
  // The tools rest at their holders' origins.
  Vec3 Home() const override { return {0, 0, 0}; }
  void OnFinished() override;
};

}  // namespace oj
