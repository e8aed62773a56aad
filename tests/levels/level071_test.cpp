// The fruit stall: a lifted fruit goes into the first free slot of its list that it is over,
// where the slot's own picture stands in for it; a miss leaves it where it was dropped; it takes
// the pointer even while play is frozen, and what it reports then is held, not lost; the tracker
// shows its effect at once and reports a second later, also under the skip offer.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/asset.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/item/item_game.h"
#include "game/levels/common/level71_target_drop_h.h"
#include "game/levels/common/level71_track_fill_h.h"
#include "game/shell/level_manager.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/popup_skip_level.h"
#include "tests/kit/kit_fixture.h"
#include "tools/playtest/harness.h"
#include "tools/playtest/level_run.h"
#include "tools/playtest/walkthrough.h"

namespace oj {
namespace {

// Two fruits, three slots (the first two overlapping, the third given as taken) and the tracker.
constexpr const char* kStall = R"(
name: root
children:
  - {name: first, at: [2, 2], SpriteRenderer: {}, Level71_TargetDrop_H: {}}
  - {name: second, at: [2.3, 2.2], SpriteRenderer: {}, Level71_TargetDrop_H: {}}
  - {name: taken, at: [-2, 2], SpriteRenderer: {}, Level71_TargetDrop_H: {HasItem: true}}
  - name: apple
    at: [-3, -5]
    turn: 30
    SpriteRenderer: {sortingOrder: 4}
    BoxCollider2D: {size: [1, 2.4], offset: [0, -0.6]}
    Level71_DragDropOneToManyTarget_H: {render: ., level71_TrackFill_H: stall, dropTargets: [taken, first, second],
                                        distanceX: 0.5, distanceY: 0.5, LayerDrag: 20, LayerDrop: 3}
  - name: pear
    at: [3, -5]
    SpriteRenderer: {sortingOrder: 4}
    BoxCollider2D: {size: [1, 2.4], offset: [0, -0.6]}
    Level71_DragDropOneToManyTarget_H: {render: ., level71_TrackFill_H: stall, dropTargets: [taken, first, second],
                                        distanceX: 0.5, distanceY: 0.5, LayerDrag: 20, LayerDrop: 3}
  - {name: stall, Level71_TrackFill_H: {itemGames: [apple, pear], vfx: flags}}
  - {name: flags}
)";

class Level071 : public test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    root = &Load(kStall);
    stall = Get<Level71_TrackFill_H>(*root, "stall");
    Count(stall);
  }
  bool Pictured(const char* slot) { return Get<SpriteRenderer>(*root, slot)->enabled(); }
  // Lifts the fruit at `from` and lets it go with the finger at `finger` (the fruit a unit above).
  void Lift(Vec2 from, Vec2 finger) {
    Press(from);
    MoveTo(finger, 30);
    Release(finger);
    Steps(15);
  }

  GameObject* root = nullptr;
  Level71_TrackFill_H* stall = nullptr;
};

TEST_F(Level071, AFruitGoesToTheFirstFreeSlotItIsOverAndTheSlotShowsIt) {
  EXPECT_FALSE(Pictured("first"));
  EXPECT_FALSE(Pictured("taken")) << "a slot given as taken shows nothing either";
  EXPECT_FALSE(Shown(*root, "flags"));

  // Over the slot given as taken, which is first in the list: a miss. The fruit stays where it
  // was let go, turned back to its own angle.
  Lift({-3, -5}, {-2, 1});
  EXPECT_NEAR(At(*root, "apple").x, -2, 0.02f);
  EXPECT_NEAR(At(*root, "apple").y, 2, 0.02f);
  EXPECT_NEAR(Find(*root, "apple")->transform().eulerAngles().z, 30, 0.1f);
  EXPECT_FALSE(Pictured("taken"));

  // Over both free slots: the first in the list takes it.
  Lift({-2, 1.5f}, {2.2f, 1.1f});
  EXPECT_FALSE(Shown(*root, "apple"));
  EXPECT_TRUE(Pictured("first"));
  EXPECT_FALSE(Pictured("second"));
  EXPECT_FALSE(Shown(*root, "flags"));

  Lift({3, -5}, {2.2f, 1.1f});
  EXPECT_TRUE(Pictured("second"));
  EXPECT_TRUE(Shown(*root, "flags")) << "the last fruit in: the bunting at once";
  EXPECT_FALSE(Reported(stall));
  Seconds(1.1f);
  EXPECT_TRUE(Reported(stall)) << "and the report a second later";
}

TEST_F(Level071, AFruitIsTakenWhilePlayIsFrozenAndItsReportHeld) {
  auto* levels = Make("levels")->AddComponent<LevelManager>();
  Steps(1);
  Count(Get<ItemGame>(*root, "apple"));
  levels->PendingGame = true;
  Lift({-3, -5}, {2, 1});
  EXPECT_FALSE(Shown(*root, "apple")) << "placed though play is frozen";
  EXPECT_EQ(level->HeldReports(), 1);
  EXPECT_FALSE(Reported(Get<ItemGame>(*root, "apple")));
  levels->PendingGame = false;
  Steps(1);
  EXPECT_EQ(level->HeldReports(), 0);
  EXPECT_TRUE(Reported(Get<ItemGame>(*root, "apple")));
}

TEST_F(Level071, TheTrackerCountsOnlyItsOwnItems) {
  auto* elsewhere = Make("elsewhere")->AddComponent<ItemGame>();
  stall->TrackFill(elsewhere);
  EXPECT_FALSE(Shown(*root, "flags")) << "not one of its items";
  stall->itemGames.clear();
  stall->TrackFill(elsewhere);
  EXPECT_TRUE(Shown(*root, "flags")) << "an empty list ends on the first report";
  Seconds(1.1f);
  EXPECT_TRUE(Reported(stall));
}

// The whole game around the level: the tracker's report, a second after the last fruit, lands
// under the skip offer; it waits there and counts once the offer is turned down.
TEST(Level071Frozen, TheStallsReportUnderTheSkipOfferWaitsForPlayToGoOn) {
  Resources::SetRoot(OJ_SOURCE_DIR);
  auto harness =
      std::make_unique<playtest::Harness>(playtest::Options{}, "Level71", playtest::Harness::Start::ThroughTheGame);
  playtest::WaitForLevel(*harness, "Level71");
  LevelControl* level = LevelControl::Instance.get();
  playtest::Player player(*harness, playtest::PlayerOptions{});
  for (const playtest::Step& step : playtest::LoadSteps(playtest::WalkthroughOf("Level71")))
    if (step.kind == playtest::StepKind::Drag) player.Play(step);
  ASSERT_EQ(level->GetCountItem(), 1) << "only the stall's report is to come";
  auto* skip = DialogManager::Instance->OpenDialog<Popup_SkipLevel>();
  skip->CallStart();
  for (int i = 0; i < 90; ++i) harness->Frame();
  EXPECT_FALSE(level->EndedByItems());
  EXPECT_EQ(level->HeldReports(), 1) << "held, not lost";
  skip->OnHide();
  harness->Frame();
  harness->Frame();
  EXPECT_TRUE(level->EndedByItems());
}

}  // namespace
}  // namespace oj
