/*
 * Turns the time the pointer is dragged over the rug into one alpha shared by the three layers.
 * OnDragged lowers the time and the alpha, FinishTest reads that alpha, and OnFinished passes the
 * turn to Level6. OnReset and ResetRender together undo the fade.
 */
#include "game/levels/level006/level6_clean_water.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level006/level6_all_phase.h"
#include "game/levels/level006/level6_scratch.h"
#include "game/shell/data_config.h"

namespace oj {

void Level6_CleanWater::Start() {
  TouchTool::Start();
  col = Color::White();
}

void Level6_CleanWater::OnReset() {
  touch->ActiveTrue();
  Rearm();
  col = Color::White();
  currentTime = time;
}

void Level6_CleanWater::ResetRender() {
  for (SpriteRenderer* r : {renderWater.get(), renderBot.get(), renderDat.get()}) r->SetColor(Color::White());
}

void Level6_CleanWater::OnDragged() {
  const float y = carry::PointerWorld(*touch).y;
  if (y < kBandBottom || y > kBandTop || currentTime <= 0) return;
  currentTime -= Behaviour::time().delta;
  // With time 1.5 and 0.3 s left the alpha is 0.2; it reaches the finishing 0.05 at 0.075 s. The
  // clamp catches a last frame that overshoots zero.
  col.a = time > 0 ? std::max(0.0f, currentTime / time) : 0.0f;
  ApplyColour();
}

void Level6_CleanWater::OnFinished() {
  AfterReal(kPassDelay, [this] {
    Level6->OnChangeScratch();
    PlayEffect();
  });
}

void Level6_CleanWater::ApplyColour() {
  for (SpriteRenderer* r : {renderWater.get(), renderBot.get(), renderDat.get()}) r->SetColor(col);
}

void Level6_CleanWater::PlayEffect() {
  // An unset trfThamban does not hold the effect back, while an unset trfEffect also silences the
  // sound.
  if (!trfEffect || (trfThamban && trfThamban->gameObject().activeInHierarchy())) return;
  trfEffect->gameObject().SetActive(true);
  if (auto* particles = trfEffect->gameObject().GetComponent<ParticleSystem>()) particles->Play();
  level_link::PlayFx(kCleanFx);
}

}  // namespace oj
