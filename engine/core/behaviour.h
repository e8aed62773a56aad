#pragma once
// Base of the game's scripts: a component with the conveniences that behaviours use most.
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/reflect.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"

namespace oj {

class Behaviour : public Component {
  DESCRIBE(Behaviour, Component)

  const Time& time() const { return engine().time(); }
  Random& random() const { return engine().random(); }

  Vec3 position() const { return transform().position(); }
  void SetPosition(Vec3 p) { transform().SetPosition(p); }
  Vec3 localPosition() const { return transform().localPosition(); }
  void SetLocalPosition(Vec3 p) { transform().SetLocalPosition(p); }

  // Routines owned by this behaviour.
  RoutineId Run(Routine routine) { return engine().scheduler().Start(this, std::move(routine)); }
  void StopRoutine(RoutineId id) { engine().scheduler().Stop(id); }
  void StopAllRoutines() { engine().scheduler().StopAll(this); }

  // Delayed calls on game time, by name (the method must be listed in Calls) or by function.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke(std::string_view method = {});
  bool IsInvoking(std::string_view method) const;
  CallId After(float seconds, std::function<void()> fn) {
    return engine().scheduler().After(this, seconds, std::move(fn), Clock::Game);
  }
  CallId AfterReal(float seconds, std::function<void()> fn) {
    return engine().scheduler().After(this, seconds, std::move(fn), Clock::Real);
  }

  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return engine().Instantiate(original, parent);
  }
  void Destroy(GameObject* o) { engine().Destroy(o); }

  // Tweens owned by this behaviour: Tween(transform()).MoveX(3, 1). Include the tween module.
  template <class Target>
  auto Tween(Target&& target) {
    return MakeTween(static_cast<Component&>(*this), std::forward<Target>(target));
  }
};

}  // namespace oj
