#pragma once
// The list steps that tap items share: requirement tests, unlocking touches, showing objects.
#include <vector>

#include "engine/core/object.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj::tap {

// True when some touch of the list has not been consumed yet.
inline bool AnyEnabled(const std::vector<Ref<TouchSpriteRenderer>>& touches) {
  for (auto& t : touches)
    if (t && t->enabled()) return true;
  return false;
}

inline void Enable(const std::vector<Ref<TouchSpriteRenderer>>& touches) {
  for (auto& t : touches)
    if (t) t->ActiveTrue();
}

inline void ShowAll(const std::vector<Ref<Transform>>& list, bool on) {
  for (auto& t : list)
    if (t) t->gameObject().SetActive(on);
}

}  // namespace oj::tap
