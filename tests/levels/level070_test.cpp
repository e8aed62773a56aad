// Santa seen home: held, he follows the finger through the physics engine, so the sofa stops
// him; only the hearth's tag brings him home, also when he slides in unheld; his sounds follow
// the sound switch.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/levels/level070/level70_santa.h"
#include "game/shell/data_config.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level070 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level70");
  }
  void TearDown() override {
    GameConfig::Data.VolumeSound = true;
    LevelSceneTest::TearDown();
  }
  bool Home() { return !Active("santa") && Active("santa-end"); }
};

TEST_F(Level070, HeldSantaFollowsTheFingerButTheSofaStopsHim) {
  const Vec2 from = At("santa");
  Press(from);
  Glide(from, {from.x + 1.0f, from.y + 1.0f}, 20);
  Steps(5);
  EXPECT_NEAR(At("santa").x, from.x + 1.0f, 0.1f) << "he keeps up with the finger";
  EXPECT_NEAR(At("santa").y, from.y + 1.0f, 0.1f);
  // Straight up through the sofa: he stays below its front.
  const Vec2 at = At("santa");
  Glide(at, {at.x, 2.5f}, 40);
  Steps(20);
  const float sofaFront = At("sofa").y - 0.9f;
  EXPECT_LT(At("santa").y, sofaFront - 0.9f) << "the sofa's collider stops his own";
  Release({at.x, 2.5f});
  Steps(5);
  EXPECT_FALSE(Home());
  // Let go, he stands still: the finger no longer leads him.
  const Vec2 rest = At("santa");
  MoveTo({3, 3}, 20);
  EXPECT_NEAR(glm::length(At("santa") - rest), 0, 0.05f);
}

TEST_F(Level070, OnlyTheHearthBringsHimHomeEvenUnheld) {
  const int count = level->GetCountItem();
  // Into a trigger with another tag: nothing happens.
  Object("fireplace/hearth")->SetTag("Untagged");
  Object("santa")->transform().SetPosition(Vec3(At("fireplace/hearth"), 0));
  Steps(5);
  EXPECT_FALSE(Home());
  EXPECT_EQ(level->GetCountItem(), count);
  // Set on his way unheld, he slides in once the hearth is the goal again.
  Object("santa")->transform().SetPosition({3.6f, 2.0f, 0});
  Steps(3);
  Object("fireplace/hearth")->SetTag("Hive");
  Get<Rigidbody2D>("santa")->linearDrag = 0;
  Get<Rigidbody2D>("santa")->SetVelocity(glm::normalize(At("fireplace/hearth") - At("santa")) * 6.0f);
  Steps(60);
  EXPECT_TRUE(Home());
  EXPECT_EQ(level->GetCountItem(), count - 1);
  EXPECT_FALSE(Live("santa")) << "the touch is consumed, so he cannot arrive twice";
}

TEST_F(Level070, HisSoundsStartOnlyWithTheSoundSwitchOn) {
  auto* run = Get<AudioSource>("santa/run");
  auto* laugh = Get<AudioSource>("santa/laugh");
  for (bool soundOn : {false, true}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    GameConfig::Data.VolumeSound = soundOn;
    const Vec2 at = At("santa");
    Press(at);
    Steps(2);
    EXPECT_EQ(run->isPlaying(), soundOn);
    EXPECT_EQ(laugh->isPlaying(), soundOn);
    Release(at);
    Steps(2);
    EXPECT_FALSE(run->isPlaying()) << "a release stops both";
    EXPECT_FALSE(laugh->isPlaying());
  }
}

}  // namespace
}  // namespace oj
