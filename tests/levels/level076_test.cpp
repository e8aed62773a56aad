// Packing the picnic hamper: the outlines stay hidden until the hamper opens, a thing let go
// anywhere but over its own outline stays where it was put, and the last one in only shuts the
// lid; the pay-off and the hamper's own report wait for the end of the closing.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "game/levels/level076/level76_box_h.h"
#include "game/shell/level_manager.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level076 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level76", 5);
  }
  static constexpr int kSecond = 60;
  Vec2 Place(const char* thing) { return At(std::string("hamper/places/") + thing); }
};

TEST_F(Level076, TheOutlinesPopOutOnceTheHamperOpens) {
  EXPECT_FLOAT_EQ(Object("hamper/inside/cheese")->transform().localScale().x, 0);
  EXPECT_FALSE(Get<Animator>("hamper")->enabled());
  Steps(2 * kSecond);
  EXPECT_TRUE(Get<Animator>("hamper")->enabled());
  EXPECT_NEAR(Object("hamper/inside/cheese")->transform().localScale().x, 1, 1e-3);
  // Each outline lies on its thing's place.
  for (const char* thing : {"sandwich", "bottle", "cheese", "grapes"}) {
    EXPECT_NEAR(At(std::string("hamper/inside/") + thing).x, Place(thing).x, 1e-3) << thing;
    EXPECT_NEAR(At(std::string("hamper/inside/") + thing).y, Place(thing).y, 1e-3) << thing;
  }
}

TEST_F(Level076, AThingGoesOnlyIntoItsOwnOutline) {
  Steps(2 * kSecond);
  // Over the bottle's place the sandwich is refused, and stays where it was let go.
  Drop("hamper/things/sandwich", Place("bottle"));
  EXPECT_FALSE(Counted("hamper/things/sandwich"));
  EXPECT_TRUE(Live("hamper/things/sandwich"));
  EXPECT_NEAR(At("hamper/things/sandwich").x, Place("bottle").x, 0.1f);
  EXPECT_GT(At("hamper/things/sandwich").y, Place("bottle").y + 0.5f);  // held above the finger

  Drop("hamper/things/sandwich", Place("sandwich"));
  EXPECT_TRUE(Counted("hamper/things/sandwich"));
  EXPECT_FALSE(Live("hamper/things/sandwich"));
  EXPECT_NEAR(At("hamper/things/sandwich").x, Place("sandwich").x, 1e-3);
  EXPECT_NEAR(At("hamper/things/sandwich").y, Place("sandwich").y, 1e-3);
  EXPECT_FALSE(Get<Animator>("hamper")->GetBool("close"));
}

TEST_F(Level076, TheLastOneShutsTheLidAndThePayOffWaitsForTheClosing) {
  Steps(2 * kSecond);
  for (const char* thing : {"sandwich", "bottle", "cheese", "grapes"})
    Drop(std::string("hamper/things/") + thing, Place(thing));
  auto* box = Get<Level76_Box_H>("hamper");
  Animator* animator = Get<Animator>("hamper");
  EXPECT_TRUE(animator->GetBool("close"));
  EXPECT_TRUE(box->itemGames.empty());

  // A report with the list already empty leaves the animator alone.
  animator->SetBool("close", false);
  box->TrackFullBox(nullptr);
  EXPECT_FALSE(animator->GetBool("close"));
  animator->SetBool("close", true);

  // The closing plays, then the sparkle and the happy face; the hamper counts 2 s later.
  EXPECT_FALSE(Counted("hamper"));
  Steps(kSecond);
  EXPECT_TRUE(Shown("hamper/sparkle"));
  EXPECT_TRUE(Shown("hamper/hinge/lid-shut"));
  EXPECT_FALSE(Counted("hamper"));
  Steps(2 * kSecond + 10);
  EXPECT_TRUE(Counted("hamper"));
}

TEST_F(Level076, NoThingIsLiftedWhilePlayIsFrozen) {
  Steps(2 * kSecond);
  const Vec2 home = At("hamper/things/grapes");
  auto* levels = Make("levels")->AddComponent<LevelManager>();
  levels->PendingGame = true;
  Steps(1);
  Drop("hamper/things/grapes", Place("grapes"));
  EXPECT_FALSE(Counted("hamper/things/grapes"));
  EXPECT_NEAR(At("hamper/things/grapes").x, home.x, 1e-3);
}

}  // namespace
}  // namespace oj
