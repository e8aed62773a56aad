/*
 * Copies a random template into the scene and carries the copy to its landing point. Callers
 * activate the copy themselves before running the flight on it.
 */
#include "game/levels/level027/kernel_flight.h"

#include <algorithm>
#include <cmath>

#include "game/shell/module.h"

namespace oj::kernel_flight {

GameObject* SpawnCopy(Behaviour& owner, const std::vector<Ref<Transform>>& models, Vec3 at) {
  if (models.empty()) return nullptr;
  const Ref<Transform>& model = models[static_cast<size_t>(Module::EasyRandom(0, static_cast<int>(models.size())))];
  if (!model) return nullptr;
  GameObject* copy = owner.Instantiate(model->gameObject(), model->parent());
  copy->transform().SetPosition(at);
  copy->transform().SetEulerAngles({0, 0, 0});
  return copy;
}

Routine Fly(Behaviour& owner, Transform& piece, Vec3 end, float seconds, float arc, std::function<void()> landed) {
  Ref<Transform> p(&piece);
  const Vec3 start = piece.position();
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await NextFrame();
    // The piece may have been destroyed during the wait; the flight then ends without calling
    // landed.
    if (!p) co_return;
    elapsed += owner.time().delta;
    float t = seconds > 0 ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
    Vec3 at = start + (end - start) * t;
    // With arc 2 the lift is 2 at t = 0.5 and practically 0 at both ends.
    at.y += arc * std::sin(3.14159265f * t);
    p->SetPosition(at);
  }
  if (!p) co_return;
  p->SetPosition(end);
  p->gameObject().SetActive(false);
  if (landed) landed();
}

}  // namespace oj::kernel_flight
