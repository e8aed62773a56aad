/*
 * Retires effect objects: Park switches a pooled object off and lists it as inactive in its pool,
 * at once or after delayTime.
 */
#include "game/shell/simple_pool.h"

#include "engine/core/log.h"

namespace oj {

namespace {

void Park(GameObject* obj, SimplePool::PoolMember* member) {
  obj->SetActive(false);
  if (member->myPool) member->myPool->inactive.push_back(obj);
}

}  // namespace

void SimplePool::Despawn(GameObject* obj, bool resetParent, float delayTime) {
  if (!obj) return;
  auto* member = obj->GetComponent<PoolMember>();
  Engine& engine = obj->engine();
  if (!member) {
    LogError("Object '" + obj->name() + "' wasn't spawned from a pool. Destroying it instead.");
    if (delayTime <= 0) {
      engine.Destroy(obj);
    } else {
      engine.scheduler().After(obj, delayTime, [obj] { obj->engine().Destroy(obj); });
    }
    return;
  }
  // With resetParent, the default, an object that is already inactive is left alone, so a second
  // immediate Despawn does not list it in the pool twice.
  if (resetParent && !obj->activeSelf()) return;
  if (delayTime <= 0) {
    Park(obj, member);
    return;
  }
  // The member waits on game time.
  engine.scheduler().After(member, delayTime, [obj, member] { Park(obj, member); });
}

}  // namespace oj
