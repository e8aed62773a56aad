/*
 * Counts finished passes and turns the count into the next step of the wash. A tool's OnFinished
 * leads to OnChangeScratch, where the count before the call picks the tool to bring in by its
 * remainder and the rug by its quotient. After a rinse the tools are reset for the next rug before
 * the water slides in.
 */
#include "game/levels/level006/level6_all_phase.h"

#include "engine/tween/tween.h"
#include "game/levels/level006/level6_clean_water.h"
#include "game/levels/level006/level6_scratch.h"

namespace oj {

void Level6_AllPhase::Start() {
  Index = 0;
  AfterReal(kRinseResetDelay, [this] { CleanWater->OnReset(); });
}

void Level6_AllPhase::OnChangeScratch() {
  const int old = Index++;
  if (old >= kLastPass) {
    AfterReal(kDoneDelay, [this] { Done(); });
    return;
  }
  switch (old % kPassesPerRug) {
    case 0:
      ShowObject(Level6ObjectShowType::Bot);
      break;
    case 1:
      ShowObject(Level6ObjectShowType::Dat);
      break;
    case 2: {
      ShowObject(Level6ObjectShowType::Tay);
      // The rug under the lather is done with: the next one of the pile shows once rinsed.
      const size_t rug = static_cast<size_t>(kRugs - 1 - old / kPassesPerRug);
      // The pile is worked from the back of the list: old 6 gives 3 - 1 - 6 / 4 = 1, the middle
      // rug.
      if (rug < trfTham.size() && trfTham[rug]) trfTham[rug]->gameObject().SetActive(false);
      break;
    }
    default: {
      // The rug just rinsed is put by, clean, where the finished rugs wait.
      const size_t rug = static_cast<size_t>(kRugs - 1 - old / kPassesPerRug);
      if (rug < trfWashed.size() && trfWashed[rug]) trfWashed[rug]->gameObject().SetActive(true);
      // CleanWater's OnReset restores its own colour and time but not the renderers, so without
      // this call the next rug's layers would start faded.
      CleanWater->ResetRender();
      Water->OnReset();
      Bot->OnReset();
      Dat->OnReset();
      CleanWater->OnReset();
      ShowObject(Level6ObjectShowType::VoiNuoc);
      break;
    }
  }
}

void Level6_AllPhase::ShowObject(Level6ObjectShowType type) {
  // Adding 3 modulo 4 steps back without going negative: Bot (1) gives 0, VoiNuoc (0) gives 3,
  // Tay.
  const int before = (static_cast<int>(type) + kPassesPerRug - 1) % kPassesPerRug;
  if (Transform* out = ToolOf(static_cast<Level6ObjectShowType>(before))) {
    // Leaves to the left, then jumps to the right, so that its next entry comes from there.
    Tween(*out).LocalMoveX(kOutX, kSwapSeconds).OnComplete([out] { out->SetLocalPosition(kParked); });
  }
  if (Transform* in = ToolOf(type)) Tween(*in).LocalMoveX(0, kSwapSeconds);
}

Transform* Level6_AllPhase::ToolOf(Level6ObjectShowType type) const {
  switch (type) {
    case Level6ObjectShowType::VoiNuoc:
      return Water ? &Water->transform() : nullptr;
    case Level6ObjectShowType::Bot:
      return Bot ? &Bot->transform() : nullptr;
    case Level6ObjectShowType::Dat:
      return Dat ? &Dat->transform() : nullptr;
    case Level6ObjectShowType::Tay:
      return CleanWater ? &CleanWater->transform() : nullptr;
  }
  return nullptr;
}

}  // namespace oj
