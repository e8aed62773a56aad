// The buffer: polishes the filed nails to a soft sheen, then the bottles slide in.
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/levels/level030/level30_all_phase.h"
#include "game/levels/level030/level30_scratch_tool.h"

namespace oj {

class Level30_Buff : public Level30_ScratchTool {
 public:
  DESCRIBE(Level30_Buff, Level30_ScratchTool, Optional(trfNextPhase))

  static constexpr float kNextPhaseSeconds = 1.0f;

  int Step() const override { return 3; }

  Ref<Transform> trfNextPhase;  // what comes in once the nails are buffed, at local x 0

 protected:
  void OnFinished() override {
    Level30_AllPhase::SetIndex(4);
    ClickEvent.Invoke();
    scratchCard->ClearInstantly();
    if (trfNextPhase) Tween(*trfNextPhase).LocalMoveX(0, kNextPhaseSeconds);
    if (auto* look = gameObject().GetComponent<SpriteRenderer>()) look->SetEnabled(false);
  }
};

}  // namespace oj
