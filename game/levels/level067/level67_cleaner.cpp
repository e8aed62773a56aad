/*
 * Slides the mop in once OnShow has emptied the list of awaited touches, and closes the job in
 * OnFinished, where the effects come at once and the report and clip are left to timers.
 */
#include "game/levels/level067/level67_cleaner.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"

namespace oj {

Level67_Cleaner::Level67_Cleaner() {
  progressClean = kClean;
  setupDelay = -1;  // the scene's surface starts as it is drawn: all dirt
  stayOnRelease = true;
  praise = false;
  wrongMove = WrongMoveReaction::Nothing;
}

void Level67_Cleaner::Start() {
  trfCleaned = trfScrath;
  ScratchTool::Start();
}

void Level67_Cleaner::OnShow(Ref<TouchSpriteRenderer> source) {
  // Removes every entry for this source; a further call on an empty list starts the slide again.
  std::erase_if(touchRequirment, [&](const Ref<TouchSpriteRenderer>& r) { return r.get() == source.get(); });
  if (touchRequirment.empty()) Tween(transform()).LocalMoveX(0, kSlideSeconds);
}

void Level67_Cleaner::OnFinished() {
  // Without an effect object the success sound is skipped too.
  if (trfEffect) {
    trfEffect->gameObject().SetActive(true);
    if (auto* particles = trfEffect->gameObject().GetComponent<ParticleSystem>()) particles->Play();
    level_link::PlayFx(kSuccessFx);
  }
  Event.Invoke();
  for (const Ref<GameObject>& a : anims)
    if (a) a->SetActive(true);
  // Both outlive the mop's object, which goes now.
  AfterReal(kDoneSeconds, [this] { Done(); });
  // Queued second but due first: 0.85 s against 1.5 s.
  AfterReal(kClipSeconds, [this] { level_link::PlayClip(clip); });
  gameObject().SetActive(false);
}

}  // namespace oj
