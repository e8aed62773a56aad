#pragma once
// The feather duster. It waits for the polish: pressed before the foam is on, it dusts nothing
// and its release costs a life. Once the can has finished, the foam it left is made whole and
// the duster wipes it off with the dust; let go with 98 % of it gone, the clock shines.
#include "engine/animation/animator.h"
#include "game/kit/scratch/scratch_tool.h"

namespace oj {

class Level53_FeatherDuster : public ScratchTool {
 public:
  DESCRIBE(Level53_FeatherDuster, ScratchTool, Required(trfScrath), Optional(anim, Event), Calls(OnReset))

  static constexpr float kDusted = 0.98f;     // erased fraction of the foam that finishes
  static constexpr float kResetDelay = 0.1f;  // real seconds from the can's finish to the fresh coat
  static constexpr int kShineFx = 8;          // the sound manager's finished-task effect
  static constexpr const char* kActionBool = "Action";

  Level53_FeatherDuster() {
    progressClean = kDusted;
    setupDelay = -1;  // the can's finish readies the surface
    storeOnlyWhileWorking = true;
    wrongMove = WrongMoveReaction::ReduceLive;
    praise = false;
  }

  // The can has finished: a moment later the foam covers the whole surface, reported at once,
  // and dusting starts from nothing.
  void OnReset();

  Ref<Transform> trfScrath;  // the foam's object, hidden when the dusting is done
  Ref<Animator> anim;        // the feathers' flutter while dusting (bool "Action")
  ::oj::Event<> Event;       // fired when the dusting is done

 protected:
  void Start() override;
  void BeginWork() override;
  void EndWork() override;
  void OnFinished() override;
};

}  // namespace oj
