// Santa's sleigh: a call while Santa waves changes nothing; once he sits again it waves anew.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/prefs.h"
#include "game/kit/anim/spine_anim.h"
#include "game/levels/level036/level36_santa.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

class Level036Scene : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::SetRoot(OJ_SOURCE_DIR);
    Prefs::ResetInMemory();
    GameConfig::Data = DataConfig{};
    Make("game")->AddComponent<GameControl>();
    engine().system<Scenes>().LoadNow("Level36");
    Steps(2);
  }
  void TearDown() override {
    EngineTest::TearDown();
    Prefs::ResetInMemory();
  }
  GameObject& Get(const std::string& path) {
    GameObject* o = engine().activeScene().roots().front()->gameObject().Find(path);
    if (!o) throw std::runtime_error("no " + path);
    return *o;
  }
  void Seconds(float s) { Steps(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(Level036Scene, SantaWavesOnceAtATimeAndSitsAgain) {
  GameObject& santa = Get("santa");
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
