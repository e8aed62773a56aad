#include <gtest/gtest.h>

#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/prefs.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class Special2Test : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::SetRoot(OJ_SOURCE_DIR);
    Prefs::ResetInMemory();
    GameConfig::Data = DataConfig{};
    Make("game")->AddComponent<GameControl>()->isGamePlay = true;
    engine().system<Scenes>().LoadNow("SPCLV2");
    Steps(30);
    level_ = engine().activeScene().Find("level");
    ASSERT_NE(level_, nullptr);
  }
  void TearDown() override {
    EngineTest::TearDown();
    Prefs::ResetInMemory();
  }

  TouchSpriteRenderer* Touch(const std::string& path) {
    return level_->Find(path)->GetComponent<TouchSpriteRenderer>();
  }
  // Picks the thing up, lets go of it with its middle at `world` and lets the moves finish.
  void DropAt(const std::string& path, Vec3 world) {
    auto* touch = Touch(path);
    touch->eventOnMouseDown.Raise();
    level_->Find(path)->transform().SetPosition(world);
    touch->eventOnMouseUp.Raise();
    Steps(20);
  }
  Vec3 Where(const std::string& path) { return level_->Find(path)->transform().position(); }

  GameObject* level_ = nullptr;
};

// The bell rings the party in only once both guests sit on their chairs; rung early it does
// nothing but stays to be rung again.
TEST_F(Special2Test, TheBellWaitsForBothGuests) {
  const std::string room = "phases/playroom/";
  auto* confetti = &level_->Find(room + "confetti")->transform();
  DropAt(room + "things/teddy", Where(room + "chair-left/seat"));
  Touch(room + "things/bell")->eventOnMouseDown.Raise();
  Steps(60);
  EXPECT_TRUE(Touch(room + "things/bell")->enabled());
  EXPECT_NEAR(confetti->localScale().x, 0, 1e-4);

  DropAt(room + "things/bunny", Where(room + "chair-right/seat"));
  Touch(room + "things/bell")->eventOnMouseDown.Raise();
  Steps(60);
  EXPECT_FALSE(Touch(room + "things/bell")->enabled());
  EXPECT_NEAR(confetti->localScale().x, 1, 1e-4);
}

}  // namespace
}  // namespace oj
