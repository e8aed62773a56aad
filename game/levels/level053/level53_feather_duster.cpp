/*
 * Renews the foam when OnReset is called, switches the flutter on and off around the base class's
 * work, and at the finish shows the effect, fires Event and puts the duster away.
 */
#include "game/levels/level053/level53_feather_duster.h"

#include "engine/render/particle_system.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level53_FeatherDuster::Start() {
  trfCleaned = trfScrath;  // the finish hides the foam first
  ScratchTool::Start();
}

void Level53_FeatherDuster::OnReset() {
  AfterReal(kResetDelay, [this] {
    if (scratchCard) scratchCard->ClearInstantly();
    // Measured after the card is cleared, so that the erased share is that of the fresh coat and
    // not of the earlier wiping.
    if (eraseProgress) eraseProgress->UpdateProgress();
    progress = 0;
  });
}

void Level53_FeatherDuster::BeginWork() {
  if (anim) anim->SetBool(kActionBool, true);
  ScratchTool::BeginWork();
}

void Level53_FeatherDuster::EndWork() {
  if (anim) anim->SetBool(kActionBool, false);
  ScratchTool::EndWork();
}

void Level53_FeatherDuster::OnFinished() {
  if (trfEffect) {
    trfEffect->gameObject().SetActive(true);
    if (auto* particles = trfEffect->gameObject().GetComponent<ParticleSystem>()) particles->Play();
    level_link::PlayFx(kShineFx);
  }
  // Listeners are called while this object is still active; switching it off comes last.
  Event.Invoke();
  gameObject().SetActive(false);
}

}  // namespace oj
