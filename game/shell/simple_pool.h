#pragma once
// A static pool of effect objects. Nothing spawns through it yet, so despawning an object that
// no pool made logs an error and destroys the object.
#include <map>
#include <vector>

#include "engine/core/behaviour.h"

namespace oj {

class SimplePool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  struct Pool {
    std::vector<Ref<GameObject>> inactive;
  };

  // Marks a pooled object with the pool it belongs to.
  class PoolMember : public Behaviour {
   public:
    DESCRIBE(PoolMember, Behaviour)
    Pool* myPool = nullptr;
  };

  static void Despawn(GameObject* obj, bool resetParent = true, float delayTime = 0);

  static inline std::map<const GameObject*, Pool> pools;
};

}  // namespace oj
