#pragma once
// A persistent pool of spawned effects keyed by template: an instance goes back to its pool
// when it is deactivated, and the next Spawn of that template hands it out again.
#include <map>
#include <memory>
#include <vector>

#include "game/shell/singleton.h"

namespace oj {

class MyPool;

// Added to every instance a pool makes; deactivating the object returns it.
class ReturnToMyPool : public Behaviour {
 public:
  DESCRIBE(ReturnToMyPool, Behaviour)
  std::shared_ptr<MyPool> pool;

 protected:
  void OnDisable() override;
};

class MyPool {
 public:
  explicit MyPool(GameObject* baseObj) : baseObj(baseObj) {}
  // An instance from the stack, shown; or a new copy of the template.
  GameObject* Get();
  void AddToPool(GameObject* obj);

  std::vector<Ref<GameObject>> stack;  // inactive instances ready for reuse
  Ref<GameObject> baseObj;             // the template
  Ref<GameObject> tmp;                 // the instance handed out last
  Ref<ReturnToMyPool> returnPool;      // the return component of the last new instance
  std::weak_ptr<MyPool> self;
};

class PoolingManager : public Singleton<PoolingManager> {
 public:
  DESCRIBE(PoolingManager, Behaviour)

  GameObject* Spawn(GameObject* obj);

  std::map<const GameObject*, std::shared_ptr<MyPool>> dicPools;
};

}  // namespace oj
