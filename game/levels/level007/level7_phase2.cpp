/*
 * Runs the washing as a count of strokes, two per dish: liquid, then scrub. The tools call
 * OnChangeScratch when a stroke ends; it either swaps the bottle for a scrubber on the same
 * surface or schedules NextDish or LastDish. The tools read scratchCard and progress from here, so
 * both must move to the new dish before the bottle is used again.
 */
#include "game/levels/level007/level7_phase2.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level007/level7_scratch.h"

namespace oj {

void Level7_Phase2::Start() {
  Index = 0;
  scratchCard = scratchCards.at(0);
  eraseProgress = eraseProgresses.at(0);
  Subscribe();
  DelayedCall(*this, kFillDelay, [this] { PrepareSurface(); });
}

Level7_Scratch* Level7_Phase2::Tool(const Ref<ItemGame>& tool) const {
  auto* t = dynamic_cast<Level7_Scratch*>(tool.get());
  if (!t) throw std::runtime_error("a washing tool is not a Level7_Scratch");
  return t;
}

void Level7_Phase2::Subscribe() {
  // The tools judge their stroke by this copy, so it must follow the reporter of the dish in hand.
  eraseProgress->onProgress.AddListener(this, [this](float f) { progress = f; });
}

void Level7_Phase2::PrepareSurface() {
  scratchCard->FillInstantly();
  scratchCard->offset = kBrushAbovePointer;
  eraseProgress->UpdateProgress();
  eraseProgress->ResetProgress();
}

void Level7_Phase2::Park(Level7_Scratch* tool) {
  Transform& t = tool->transform();
  // The tool jumps to the far side once out of view, ready to slide in from the left. The
  // callback's reference is to the tool's own transform, so it outlives this call.
  Tween(t).LocalMoveX(kParkX, kSlideSeconds).OnComplete([&t] { t.SetLocalPosition({-kParkX, 0, 0}); });
}

void Level7_Phase2::BringIn(Level7_Scratch* tool) {
  Tween(tool->transform()).LocalMoveX(0, kSlideSeconds);
  tool->OnReset();
}

void Level7_Phase2::OnChangeScratch() {
  const int stroke = Index++;
  // Stroke 5 gives dish 2 and an odd count, so the third dish has just been scrubbed; the clamp
  // keeps the index inside the lists.
  const int dish = std::min(stroke / 2, kDishes - 1);
  const bool liquid = stroke % 2 == 0 && stroke < 2 * kDishes;
  if (liquid) {
    // A scrubber works right at the pointer, unlike the bottle, whose offset PrepareSurface sets.
    scratchCard->offset = {0, 0, 0};
    Park(Tool(dauRuaBat));
    BringIn(Tool(dish == 0 ? bongRuaBat : buiCoNoi));
    progress = 1;
    scratchCard->mode = ScratchMode::Erase;
    eraseProgress->UpdateProgress();
    eraseProgress->ResetProgress();
    // The clean look goes in while foam covers the dish, so that scrubbing uncovers it.
    renders.at(dish)->sprite = sprClean.at(dish);
    scratchCard->IsAction = false;
    return;
  }
  // The dish is scrubbed clean.
  trfEffects.at(dish)->gameObject().SetActive(true);
  level_link::PlayFx(kCleanFx);
  scratchCard->IsAction = false;
  if (dish < kDishes - 1) {
    DelayedCall(*this, kNextDishDelay, [this, dish] { NextDish(dish); });
  } else {
    DelayedCall(*this, kNextDishDelay, [this] { LastDish(); });
  }
}

void Level7_Phase2::NextDish(int dish) {
  Tween(renders.at(dish)->transform()).MoveX(kDishAwayX, kSlideSeconds);
  Tween(renders.at(dish + 1)->transform()).MoveX(0, kSlideSeconds);
  // Must come before eraseProgress is replaced, or the old dish's reporter would keep writing to
  // progress.
  eraseProgress->onProgress.RemoveAllListeners();
  scratchCard->gameObject().SetActive(false);
  scratchCard = scratchCards.at(dish + 1);
  eraseProgress = eraseProgresses.at(dish + 1);
  PrepareSurface();
  // The fill's report above went to no one: without this the bottle would find the last dish's
  // fraction, or nothing, and a tap could pass with no foam on.
  progress = 1;
  Subscribe();
  // Here dish is still the one just cleaned, so this picks the same scrubber that OnChangeScratch
  // brought in for it.
  Park(Tool(dish == 0 ? bongRuaBat : buiCoNoi));
  BringIn(Tool(dauRuaBat));
}

void Level7_Phase2::LastDish() {
  scratchCard->gameObject().SetActive(false);
  dauRuaBat->gameObject().SetActive(false);
  bongRuaBat->gameObject().SetActive(false);
  touch->SetEnabled(false);
}

void Level7_Phase2::Done() { gameObject().SetActive(false); }

}  // namespace oj
