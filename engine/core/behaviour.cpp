/*
 * Turns a method name into a scheduler call owned by the behaviour, on game time and tagged with
 * that name, so that the same owner and name later find it to cancel or query it.
 */
#include "engine/core/behaviour.h"

#include "engine/core/log.h"

namespace oj {

void Behaviour::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, 0); }

void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
  const MethodInfo* m = Meta().FindMethod(method);
  if (!m) {
    LogError(Describe() + ": no method " + std::string(method) + " to call by name");
    return;
  }
  engine().scheduler().After(
      this, delay, [this, m] { m->call(*this, {}); }, Clock::Game, rate, std::string(method));
}

void Behaviour::CancelInvoke(std::string_view method) { engine().scheduler().CancelOwned(this, method); }

bool Behaviour::IsInvoking(std::string_view method) const { return engine().scheduler().IsPending(this, method); }

}  // namespace oj
