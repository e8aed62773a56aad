// Pools: instances come back when deactivated; despawning what no pool made destroys it.
#include "game/shell/pooling_manager.h"
#include "game/shell/simple_pool.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

class PoolsTest : public EngineTest {};

TEST_F(PoolsTest, SpawnReusesDeactivatedInstancesPerTemplate) {
  auto* pools = Make("pools")->AddComponent<PoolingManager>();
  GameObject* mask = Make("mask");
  GameObject* drop = Make("drop");
  GameObject* a = pools->Spawn(mask);
  GameObject* b = pools->Spawn(mask);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_NE(pools->Spawn(drop), a);
  a->SetActive(false);
  EXPECT_EQ(pools->Spawn(mask), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(pools->dicPools.size(), 2u);

  // An instance destroyed meanwhile (its scene went) is never handed out again.
  b->SetActive(false);
  engine().Destroy(b);
  engine().Step();
  GameObject* c = pools->Spawn(mask);
  EXPECT_NE(c, nullptr);
  EXPECT_FALSE(c->destroyed());
}

TEST_F(PoolsTest, DespawningAnObjectNoPoolMadeDestroysIt) {
  ExpectErrors();
  GameObject* fx = Make("splash fx");
  Ref<GameObject> ref(fx);
  SimplePool::Despawn(fx, true, 0);
  EXPECT_TRUE(console().Contains("Object 'splash fx' wasn't spawned from a pool. Destroying it instead."));
  engine().Step();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace oj::test
