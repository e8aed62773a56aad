#include "engine/tween/tween_system.h"

#include <algorithm>

namespace oj {

int TweenSystem::Kill(const void* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  // Completion callbacks may start or kill tweens; work on a copy.
  auto list = tweens_;
  for (auto& t : list) {
    if (t->nested || t->Done() || !t->Writes(target)) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  for (auto& t : tweens_) n += (!t->nested && !t->Done()) ? 1 : 0;
  return n;
}

void TweenSystem::OnAnimate() {
  const Time& time = engine_.time();
  // Tweens made during this pass wait for the next frame.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<Tweener> t = tweens_[i];
    if (t->nested || t->Done()) continue;
    t->Advance(t->realTime ? time.unscaledDelta : time.delta);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tweener>& t) { return t->nested || t->Done(); });
}

}  // namespace oj
