#pragma once
// The can of polish. Held, it sprays foam from its nozzle, which points away from the middle of
// the clock: the can turns round as the finger crosses the middle, and the foam lands 1.01 to
// that side and 1.26 above the finger. Let go with 95 % of the surface foamed, the dust under
// the foam is gone, the foam is handed to the feather duster to wipe off and the can is put
// away.
#include "game/kit/scratch/scratch_tool.h"
#include "game/levels/level053/level53_feather_duster.h"

namespace oj {

class Level53_Wash : public ScratchTool {
 public:
  DESCRIBE(Level53_Wash, ScratchTool, Required(trfScrath, wiper, trfSpray, trfDirty), Optional(Event))

  static constexpr float kCovered = 0.05f;              // bare fraction left that finishes the spraying
  static constexpr Vec3 kSurfaceAt{-0.03f, 2.85f, 0};   // where the foam lies on the clock, world
  static constexpr Vec3 kNozzleLeft{-1.01f, 1.26f, 0};  // from the finger to the foam, can facing left
  static constexpr Vec2 kDusterBrush{3, 3};             // the duster's brush, from the can's finish on

  Level53_Wash() {
    mode = ScratchMode::Restore;
    progressClean = kCovered;
    storeOnlyWhileWorking = true;
    wrongMove = WrongMoveReaction::ReduceLive;
    praise = false;
  }

  Ref<Transform> trfScrath;          // the foam's object
  Ref<Level53_FeatherDuster> wiper;  // the tool that follows
  Ref<Transform> trfSpray;           // the spray at the nozzle, shown while spraying
  Ref<Transform> trfDirty;           // the dust, hidden under the foam when the can finishes
  ::oj::Event<> Event;               // fired when the spraying is done

 protected:
  void BeginWork() override;
  void EndWork() override;
  void OnDragged() override;
  void OnSurfaceReady() override { trfScrath->SetPosition(kSurfaceAt); }
  void OnFinished() override;
};

}  // namespace oj
