#include "game/shell/ui/level_open_notice.h"

#include "engine/tween/tween.h"

namespace oj {

namespace {
constexpr float kFadeSeconds = 0.3f;
}  // namespace

void LevelOpenNotice::Awake() { Instance = this; }

void LevelOpenNotice::Tell() {
  StopAllRoutines();
  Run(Show());
}

Routine LevelOpenNotice::Show() {
  Accessor<float> alpha{[this] { return line->alpha; }, [this](float a) { line->alpha = a; }};
  line->alpha = 0;
  line->gameObject().SetActive(true);
  // Real time: the line stays its while whether play is paused, frozen or running.
  co_await Tween(alpha).To(1, kFadeSeconds).RealTime();
  co_await RealSeconds(secondsShown);
  co_await Tween(alpha).To(0, kFadeSeconds).RealTime();
  line->gameObject().SetActive(false);
}

}  // namespace oj
