/*
 * Spawn finds or makes the template's pool, and Get reuses the instance returned last or copies
 * the template.
 */
#include "game/shell/pooling_manager.h"

namespace oj {

void ReturnToMyPool::OnDisable() {
  if (pool) pool->AddToPool(&gameObject());
}

GameObject* MyPool::Get() {
  // Instances destroyed with the scene that held them are never handed out again.
  while (!stack.empty()) {
    Ref<GameObject> top = stack.back();
    stack.pop_back();
    if (!top || top->destroyed()) continue;
    top->SetActive(true);
    tmp = top;
    return top.get();
  }
  if (!baseObj) return nullptr;
  GameObject* copy = baseObj->engine().Instantiate(*baseObj);
  auto* back = copy->AddComponent<ReturnToMyPool>();
  back->pool = self.lock();
  returnPool = back;
  tmp = copy;
  return copy;
}

void MyPool::AddToPool(GameObject* obj) {
  if (!obj) return;
  // A second return of the same object is ignored; otherwise two Get calls could hand out one
  // instance.
  for (auto& r : stack)
    if (r.get() == obj) return;
  stack.push_back(obj);
}

GameObject* PoolingManager::Spawn(GameObject* obj) {
  if (!obj) return nullptr;
  auto& pool = dicPools[obj];
  if (!pool) {
    pool = std::make_shared<MyPool>(obj);
    // Must be set before Get, which locks it to give new instances their pool.
    pool->self = pool;
  }
  return pool->Get();
}

}  // namespace oj
