/*
 * Slides two plants aside and completes each bed through one shared countdown.
 */
#include "game/levels/level029/level29_all_phase.h"

#include "engine/tween/tween.h"

namespace oj {

void Level29_AllPhase::OnMoveCay1() {
  if (trfCay1) Tween(*trfCay1).LocalMoveX(kCay1X, kMoveSeconds);
}

void Level29_AllPhase::OnMoveCay2() {
  if (trfCay2) Tween(*trfCay2).LocalMoveX(kCay2X, kMoveSeconds);
}

void Level29_AllPhase::Arrive(int& count, const Ref<Transform>& done, const Ref<SpriteRenderer>& bed,
                              const std::shared_ptr<Sprite>& finished) {
  // From 2, the first call leaves 1 and returns; the second reaches 0 and shows the finished look.
  --count;
  if (count > 0) return;
  if (done) done->gameObject().SetActive(true);
  if (bed && finished) bed->SetSprite(finished);
}

}  // namespace oj
