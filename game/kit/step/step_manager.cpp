/*
 * Runs a scene's steps in list order. Starting numbers them, switches them all off and then the
 * current one on; each finished step calls for an advance, which moves the shared index and
 * activates the next.
 */
#include "game/kit/step/step_manager.h"

#include "game/kit/item/level_link.h"
#include "game/kit/step/item_step.h"
#include "game/shell/sound_manager.h"

namespace oj {

void StepManager::Awake() {
  isEmoji = false;
  Instance = this;
  index = 0;
  delayTimeComplete = timeDelayWin;
}

void StepManager::Start() {
  isEmoji = isActiveEmoji;
  isEmojiDone = isActiveEmojiDone;
  for (size_t i = 0; i < itemSteps.size(); ++i) itemSteps[i]->Init(static_cast<int>(i));
  // Every step goes off first, so only the current one is left on.
  for (auto& step : itemSteps) step->OffActive();
  if (index < static_cast<int>(itemSteps.size())) itemSteps[static_cast<size_t>(index)]->OnActive();
}

bool StepManager::Next() {
  ++index;
  const auto count = static_cast<int>(itemSteps.size());
  if (index < count) {
    itemSteps[static_cast<size_t>(index)]->OnActive();
    OnCipDone();
  } else if (clip) {
    level_link::PlayClip(clip);
  } else {
    OnCipDone();
  }
  // With three steps, advancing from index 2 gives 3 and returns true.
  return index >= count;
}

void StepManager::OnCipDone() {
  if (_clipDones.empty() || !SoundManager::Instance) return;
  const auto pick = static_cast<size_t>(random().Range(0, static_cast<int>(_clipDones.size())));
  SoundManager::Instance->OnLoopAudio(_clipDones[pick], false);
}

}  // namespace oj
