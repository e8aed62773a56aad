// The nail polish: the colour, over the hardener.
#include "game/levels/level030/level30_all_phase.h"
#include "game/levels/level030/level30_scratch_tool.h"

namespace oj {

class Level30_Nail : public Level30_ScratchTool {
 public:
  DESCRIBE(Level30_Nail, Level30_ScratchTool)

  int Step() const override { return 5; }

 protected:
  bool Tilts() const override { return true; }
  void OnFinished() override {
    Level30_AllPhase::SetIndex(6);
    ClickEvent.Invoke();
    scratchCard->ClearInstantly();
  }
};

}  // namespace oj
