/*
 * Runs each stream as its own routine, which shows the cup and then launches one copy per interval
 * toward it.
 */
#include "game/levels/level027/level27_phase2_popcorn.h"

#include "engine/render/sprite_renderer.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level027/kernel_flight.h"
#include "game/shell/data_config.h"
#include "game/shell/module.h"

namespace oj {

void Level27_Phase2_PopCorn::Start() {
  if (source && !GameConfig::Data.VolumeSound) source->SetEnabled(false);
  Level_ItemHandler::Start();
}

// The list and the cup are taken by value because the routine outlives the call that starts it.
Routine Level27_Phase2_PopCorn::Popping(std::vector<Ref<Transform>> models, Ref<Transform> cup) {
  if (cup) cup->gameObject().SetActive(true);
  for (int i = 0; i < loopCount; ++i) {
    Drop(models, cup);
    co_await Seconds(spawnInterval);
  }
  // Reached one interval after the last launch, whether or not that piece has landed: 10 pieces
  // 0.2 s apart give about 2 s.
  touchDone->ActiveFalse();
}

void Level27_Phase2_PopCorn::Drop(const std::vector<Ref<Transform>>& models, const Ref<Transform>& cup) {
  if (!cup) return;
  GameObject* piece = kernel_flight::SpawnCopy(*this, models, transSpawnCorn->position());
  if (!piece) return;
  level_link::PlayPut(nullptr);
  piece->SetActive(true);
  if (auto* r = piece->GetComponent<SpriteRenderer>()) r->SetSortingOrder(kPopcornOrder);
  Run(kernel_flight::Fly(*this, piece->transform(), cup->position(), moveDuration, 0, nullptr));
}

}  // namespace oj
