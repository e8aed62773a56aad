// The nail hardener: a clear base coat over the buffed nails.
#include "game/levels/level030/level30_all_phase.h"
#include "game/levels/level030/level30_scratch_tool.h"

namespace oj {

class Level30_Hardener : public Level30_ScratchTool {
 public:
  DESCRIBE(Level30_Hardener, Level30_ScratchTool)

  int Step() const override { return 4; }

 protected:
  bool Tilts() const override { return true; }
  void OnFinished() override {
    Level30_AllPhase::SetIndex(5);
    ClickEvent.Invoke();
    scratchCard->ClearInstantly();
  }
};

}  // namespace oj
