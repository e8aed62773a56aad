/*
 * Hands out one shared runner, creating it on the current engine when the reference is empty;
 * Awake also claims an empty reference.
 */
#include "diagnostics/coroutine_runner.h"

namespace oj::VessaSdk {

CoroutineRunner& CoroutineRunner::Instance() {
  if (!_instance) {
    Engine& engine = Engine::Current();
    GameObject* o = engine.CreateObject("CoroutineRunner");
    engine.DontDestroyOnLoad(o);
    _instance = o->AddComponent<CoroutineRunner>();
  }
  return *_instance;
}

void CoroutineRunner::Awake() {
  if (!_instance) _instance = this;
}

}  // namespace oj::VessaSdk
