// The rug-washing level: when a pass counts, and what a release before the first report does.
#include <gtest/gtest.h>

#include "game/levels/level006/level6_all_phase.h"
#include "game/levels/level006/level6_clean_water.h"
#include "game/levels/level006/level6_scratch.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

// The controller with its four tools over one surface; nothing drawn.
constexpr const char* kWashRoom = R"(
name: room
children:
  - {name: layer, SpriteRenderer: {}, ScratchLayer: {mode: Restore}, ScratchProgress: {}}
  - name: water
    BoxCollider2D: {size: [2, 2]}
    TouchSpriteRenderer: {}
    Level6_Scratch: {touch: ., scratchCard: layer, eraseProgress: layer, Level6: wash}
  - name: foam
    at: [20, -5]
    BoxCollider2D: {size: [2, 2]}
    TouchSpriteRenderer: {}
    Level6_Scratch: {touch: ., scratchCard: layer, eraseProgress: layer, Level6: wash}
  - name: brush
    at: [20, -5]
    BoxCollider2D: {size: [2, 2]}
    TouchSpriteRenderer: {}
    Level6_Scratch: {touch: ., scratchCard: layer, eraseProgress: layer, Level6: wash}
  - name: shower
    at: [20, -5]
    BoxCollider2D: {size: [2, 2]}
    TouchSpriteRenderer: {}
    Level6_CleanWater: {touch: ., Level6: wash, renderWater: layer, renderBot: layer, renderDat: layer}
  - {name: rug0}
  - {name: rug1}
  - {name: rug2}
  - {name: washed0, active: false}
  - {name: washed1, active: false}
  - {name: washed2, active: false}
  - name: wash
    Level6_AllPhase: {Water: water, Bot: foam, Dat: brush, CleanWater: shower, trfTham: [rug0, rug1, rug2],
                      trfWashed: [washed0, washed1, washed2]}
)";

class Level006 : public test::KitTest {
 protected:
  void TapWater(GameObject& room) {
    auto* touch = Get<TouchSpriteRenderer>(room, "water");
    touch->eventOnMouseDown.Raise();
    touch->eventOnMouseUp.Raise();
  }
};

// Before the surface first reports, a bare tap on the water tool must not pass for a painted rug.
TEST_F(Level006, TapBeforeTheFirstReportFinishesNothing) {
  GameObject& room = Load(kWashRoom);
  TapWater(room);
  Steps(20);  // past the swap delay, still before the surfaces' first reset
  EXPECT_TRUE(Get<TouchSpriteRenderer>(room, "water")->enabled());
  EXPECT_EQ(Get<Level6_AllPhase>(room, "wash")->Index, 0);
}

// The pass ends on a release that finds the unpainted share at or below the threshold, and only then.
TEST_F(Level006, PassEndsAtTheThresholdAndNotAbove) {
  GameObject& room = Load(kWashRoom);
  auto* water = Get<Level6_Scratch>(room, "water");
  Seconds(1.1f);  // the first rug is readied: the tools take the surface's reports from now on
  water->OnProgress(0.11f);
  TapWater(room);
  Steps(20);
  EXPECT_TRUE(water->GetTouch()->enabled());
  EXPECT_EQ(Get<Level6_AllPhase>(room, "wash")->Index, 0);

  water->OnProgress(water->progressClean);
  TapWater(room);
  EXPECT_FALSE(water->GetTouch()->enabled());
  Steps(20);  // the swap comes 0.2 s later
  EXPECT_EQ(Get<Level6_AllPhase>(room, "wash")->Index, 1);
  Steps(70);  // the foam comes in, the water goes out and is parked
  EXPECT_NEAR(room.Find("foam")->transform().localPosition().x, 0, 1e-3);
  EXPECT_EQ(room.Find("water")->transform().localPosition(), Level6_AllPhase::kParked);
}

// Each rug's third pass hides it, the top of the pile first.
TEST_F(Level006, RugsLeaveThePileTopFirst) {
  GameObject& room = Load(kWashRoom);
  auto* wash = Get<Level6_AllPhase>(room, "wash");
  const char* rugs[] = {"rug2", "rug1", "rug0"};
  for (int rug = 0; rug < 3; ++rug) {
    for (int pass = 0; pass < 3; ++pass) wash->OnChangeScratch();
    for (int r = 0; r < 3; ++r) EXPECT_EQ(room.Find(rugs[r])->activeSelf(), r > rug) << "rug " << rug;
    wash->OnChangeScratch();
  }
  EXPECT_EQ(wash->Index, 12);
}

// A rug is put by clean once its rinse ends, not before; the last one stays clean on the pile.
TEST_F(Level006, EachRinsedRugIsPutByButTheLast) {
  GameObject& room = Load(kWashRoom);
  auto* wash = Get<Level6_AllPhase>(room, "wash");
  const char* washed[] = {"washed2", "washed1", "washed0"};
  for (int rug = 0; rug < 3; ++rug) {
    for (int pass = 0; pass < 3; ++pass) wash->OnChangeScratch();
    EXPECT_FALSE(room.Find(washed[rug])->activeSelf()) << "before the rinse of rug " << rug;
    wash->OnChangeScratch();
    for (int r = 0; r < 3; ++r) EXPECT_EQ(room.Find(washed[r])->activeSelf(), r <= rug && r < 2) << "rug " << rug;
  }
}

}  // namespace
}  // namespace oj
