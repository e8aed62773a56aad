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
  touch->eventOnMouseDown.Connect(this, &Level6_CleanWater::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level6_CleanWater::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level6_CleanWater::OnUp);
  col = Color::White();
}

void Level6_CleanWater::OnReset() {
  touch->ActiveTrue();
  col = Color::White();
  currentTime = time;
}

void Level6_CleanWater::ResetRender() {
  for (SpriteRenderer* r : {renderWater.get(), renderBot.get(), renderDat.get()}) r->SetColor(Color::White());
}

void Level6_CleanWater::OnDown() {
  if (source && GameConfig::Data.VolumeSound) source->Play();
}

void Level6_CleanWater::OnDrag() {
  const float y = carry::PointerWorld(*touch).y;
  carry::Follow(touch->myTransform(), {0, y, 0});
  if (y < kBandBottom || y > kBandTop || currentTime <= 0) return;
  currentTime -= Behaviour::time().delta;
  col.a = time > 0 ? std::max(0.0f, currentTime / time) : 0.0f;
  ApplyColour();
}

void Level6_CleanWater::OnUp() {
  Tween(touch->myTransform()).LocalMove(kHome, kHomeSeconds);
  if (col.a <= kRinsedAlpha) {
    touch->ActiveFalse();
    AfterReal(kPassDelay, [this] {
      Level6->OnChangeScratch();
      PlayEffect();
    });
  }
  if (source && GameConfig::Data.VolumeSound) source->Stop();
}

void Level6_CleanWater::ApplyColour() {
  for (SpriteRenderer* r : {renderWater.get(), renderBot.get(), renderDat.get()}) r->SetColor(col);
}

void Level6_CleanWater::PlayEffect() {
  if (!trfEffect || (trfThamban && trfThamban->gameObject().activeInHierarchy())) return;
  trfEffect->gameObject().SetActive(true);
  if (auto* particles = trfEffect->gameObject().GetComponent<ParticleSystem>()) particles->Play();
  level_link::PlayFx(kCleanFx);
}

}  // namespace oj
