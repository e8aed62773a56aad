// The rabbit's hutch: the food waits for its bowl, and the rabbit hops only once nothing is left
// to put in, then sits again.
#include <gtest/gtest.h>

#include "game/kit/anim/spine_anim.h"
#include "game/levels/level048/level48_rabit.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level048 : public LevelSceneTest {};

TEST_F(Level048, FoodWaitsForTheBowlAndTheRabbitHopsOnlyWhenAllIsIn) {
  LoadLevel("Level48");
  auto* rabbit = Object("rabbit")->GetComponent<Level48_Rabit>();
  auto* anim = Object("rabbit")->GetComponent<SpineAnim>();
  ASSERT_NE(rabbit, nullptr);

  // The carrot dropped on the bowl's place before the bowl is in is not taken, and stays free.
  Drop("carrot", At("hutch/slot-bowl"));
  EXPECT_EQ(level->GetCountItem(), 5);
  EXPECT_EQ(wrongMoves, 0);

  Drop("hay", At("hutch/slot-hay"));
  Drop("bottle", At("hutch/slot-bottle"));
  Drop("bowl", At("hutch/slot-bowl"));
  Drop("carrot", At("hutch/slot-bowl"));
  EXPECT_EQ(level->GetCountItem(), 2);  // the bowl counts once both of its foods are in

  rabbit->Call();  // the lettuce is still on the lawn: the rabbit keeps sitting
  EXPECT_NE(anim->NameAnimation, "Idle_2");

  Drop("lettuce", At("hutch/slot-bowl"));
  EXPECT_EQ(level->GetCountItem(), 0);
  rabbit->Call();
  EXPECT_EQ(anim->currentAnimation, "Idle_2");
  Steps(2 * 60);  // the hop lasts 1.6 s
  EXPECT_EQ(anim->NameAnimation, "Idle_1");
}

}  // namespace
}  // namespace oj::test
