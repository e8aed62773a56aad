// The wet wipe: scrubs the dirt off the hand, the first step of the manicure.
#include "game/levels/level030/level30_all_phase.h"
#include "game/levels/level030/level30_scratch_tool.h"

namespace oj {

class Level30_Wipe : public Level30_ScratchTool {
 public:
  DESCRIBE(Level30_Wipe, Level30_ScratchTool, Optional(trfScrath))

  int Step() const override { return 0; }

  Ref<Transform> trfScrath;  // the dirt, hidden once the hand is clean

 protected:
  bool Paints() const override { return false; }
  void OnFinished() override {
    Level30_AllPhase::SetIndex(1);
    if (trfScrath) trfScrath->gameObject().SetActive(false);
    ClickEvent.Invoke();
    gameObject().SetActive(false);
  }
};

}  // namespace oj
