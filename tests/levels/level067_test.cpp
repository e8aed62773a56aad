// Tidying the garden room: the toys go back until the basket stands, the mop stays out of reach
// until every job it waits for has reported, it finishes only once the floor is clean enough,
// and its late report is neither lost nor counted early when play is frozen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/scratch/scratch_layer.h"
#include "game/levels/level067/level67_cleaner.h"
#include "game/shell/level_manager.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/popup_pause.h"
#include "game/shell/ui/popup_skip_level.h"
#include "tests/levels/level_scene_fixture.h"
#include "tools/playtest/harness.h"
#include "tools/playtest/level_run.h"
#include "tools/playtest/walkthrough.h"

namespace oj {
namespace {

class Level067 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level67");
  }

  Vec2 Mouth() { return At("place/mouth"); }
  void StandTheBasket() { DropAt("basket", At("place/outline")); }
  void PutAwayTheToys() {
    for (const char* toy : {"toys/ball", "toys/bone", "toys/duck", "toys/rope"}) DropAt(toy, Mouth());
    Seconds(0.6f);
  }
  void SendTheDogToBed() {
    const Vec2 dog = Centre("dog");
    Press(dog);
    Steps(2);
    Release(dog);
    Seconds(2.0f);
  }
  float Erased() { return Get<ScratchLayer>("mud")->ErasedFraction(); }
  // Holds the mop and sweeps it over the mud in rows, from the top down to `lowest` (world y);
  // lets go where the sweep ends.
  Vec2 Mop(float lowest) {
    const Vec2 mud = At("mud");
    Vec2 at = Centre("mop");
    Press(at);
    Steps(3);
    for (float y = mud.y + 1.8f; y >= lowest; y -= 0.3f) {
      Glide(at, {mud.x - 1.7f, y}, 12);
      Glide({mud.x - 1.7f, y}, {mud.x + 1.7f, y}, 24);
      at = {mud.x + 1.7f, y};
    }
    Steps(3);
    Release(at);
    Steps(5);
    return at;
  }
};

TEST_F(Level067, ToysGoBackUntilTheBasketStandsInItsPlace) {
  const Vec2 ball = At("toys/ball");
  DropAt("toys/ball", Mouth());
  EXPECT_NEAR(At("toys/ball").x, ball.x, 1e-3) << "the basket is still on its side";
  EXPECT_TRUE(Live("toys/ball"));

  // Let go exactly its reach away from its place, it stands there.
  const Vec2 place = At("place/outline");
  DropAt("basket", {place.x + 1.25f, place.y});
  EXPECT_FALSE(Active("basket"));
  EXPECT_TRUE(Shown("place/standing"));

  DropAt("toys/ball", Mouth());
  Seconds(0.6f);
  EXPECT_FALSE(Active("toys/ball")) << "sunk into the basket";
  EXPECT_NEAR(Object("place/standing/in/ball")->transform().localScale().x, 0.6f, 1e-3) << "and shown in it";
}

TEST_F(Level067, TheMopWaitsOutOfReachForEveryJob) {
  auto* mop = Get<Level67_Cleaner>("mop");
  const float away = At("mop").x;
  EXPECT_GT(away, 7.2f + 1.2f) << "out of sight on the widest screen";

  StandTheBasket();
  mop->OnShow(Touch("basket"));  // not a job it waits for
  PutAwayTheToys();
  Seconds(1.2f);
  EXPECT_EQ(At("mop").x, away) << "the dog is still up";

  SendTheDogToBed();
  EXPECT_NEAR(At("mop").x, 0, 1e-3) << "slid in";
  EXPECT_FALSE(Active("dog"));
  EXPECT_NEAR(Object("bed/asleep")->transform().localScale().x, 1, 1e-3) << "curled up in its bed";

  // Reported again with nothing left to wait for, it slides back in.
  Object("mop")->transform().SetPosition({3, -4.4f, 0});
  mop->OnShow(Touch("dog"));
  Seconds(1.1f);
  EXPECT_NEAR(At("mop").x, 0, 1e-3);
}

TEST_F(Level067, TheMopFinishesOnlyOnAReleaseOverACleanFloor) {
  StandTheBasket();
  PutAwayTheToys();
  SendTheDogToBed();

  // Half the mud: the mop stays where it was let go, and so does the dirt.
  const Vec2 first = Mop(At("mud").y);
  EXPECT_NEAR(At("mop").x, first.x, 0.05f) << "no way home for a mop";
  const float half = Erased();
  EXPECT_GT(half, 0.2f);
  EXPECT_LT(half, Level67_Cleaner::kClean);
  EXPECT_TRUE(Live("mop"));
  EXPECT_TRUE(Shown("mud"));

  Mop(At("mud").y - 1.8f);
  EXPECT_GE(Erased(), Level67_Cleaner::kClean);
  EXPECT_FALSE(Shown("mud"));
  EXPECT_FALSE(Active("mop")) << "put away";
  EXPECT_TRUE(Active("shine"));
  EXPECT_FALSE(level->EndedByItems()) << "its report comes a moment later";
  Seconds(1.6f);
  EXPECT_TRUE(level->EndedByItems()) << "though its object has gone";
}

// The whole game around the level, for the popups that freeze play.
class Level067Frozen : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(OJ_SOURCE_DIR);
    harness =
        std::make_unique<playtest::Harness>(playtest::Options{}, "Level67", playtest::Harness::Start::ThroughTheGame);
    playtest::WaitForLevel(*harness, "Level67");
    level = LevelControl::Instance.get();
    // The walkthrough up to the mop's last stroke: its report is then 1.5 s away.
    playtest::Player player(*harness, playtest::PlayerOptions{});
    for (const playtest::Step& step : playtest::LoadSteps(playtest::WalkthroughOf("Level67"))) {
      if (step.kind == playtest::StepKind::Picture) continue;
      player.Play(step);
      if (step.kind == playtest::StepKind::Rub) break;
    }
    ASSERT_EQ(level->GetCountItem(), 1) << "only the mop's report is to come";
  }
  void TearDown() override { harness.reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) harness->Frame();
  }
  bool Pending() const { return LevelManager::Instance->PendingGame; }

  std::unique_ptr<playtest::Harness> harness;
  LevelControl* level = nullptr;
};

TEST_F(Level067Frozen, TheMopsReportUnderTheSkipOfferWaitsForPlayToGoOn) {
  auto* skip = DialogManager::Instance->OpenDialog<Popup_SkipLevel>();
  skip->CallStart();
  Frames(120);  // the report lands at 1.5 s
  EXPECT_FALSE(level->EndedByItems());
  EXPECT_EQ(level->GetCountItem(), 1);
  EXPECT_EQ(level->HeldReports(), 1) << "held, not lost";
  skip->OnHide();  // the player says no to the skip
  Frames(2);
  EXPECT_TRUE(level->EndedByItems());
  EXPECT_EQ(level->HeldReports(), 0);
}

TEST_F(Level067Frozen, TheMopsReportUnderThePauseClosesItAndCounts) {
  auto* pause = DialogManager::Instance->OpenDialog<Popup_Pause>();
  pause->CallStart();
  ASSERT_TRUE(Pending());
  Frames(120);
  EXPECT_TRUE(level->EndedByItems());
  Frames(60);
  EXPECT_FALSE(pause->gameObject().activeSelf()) << "closed by the report";
}

}  // namespace
}  // namespace oj
