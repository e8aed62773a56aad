// Santa's sleigh: a call while Santa waves changes nothing; once he sits again it waves anew.
#include <gtest/gtest.h>

#include "game/kit/anim/spine_anim.h"
#include "game/levels/level036/level36_santa.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level036Scene : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level36", 2);
  }
};

TEST_F(Level036Scene, SantaWavesOnceAtATimeAndSitsAgain) {
  GameObject& santa = *Object("santa");
  auto* anim = santa.GetComponent<SpineAnim>();
  ASSERT_NE(anim, nullptr);
  santa.GetComponent<Level36_Santa>()->Call();
  EXPECT_EQ(anim->currentAnimation, "Idle_2");
  Seconds(0.8f);
  santa.GetComponent<Level36_Santa>()->Call();  // still waving: the wave is not restarted
  Seconds(0.5f);
  EXPECT_EQ(anim->currentAnimation, "Idle_1");
  santa.GetComponent<Level36_Santa>()->Call();
  EXPECT_EQ(anim->currentAnimation, "Idle_2");
}

}  // namespace
}  // namespace oj::test
