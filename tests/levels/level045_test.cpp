#include <gtest/gtest.h>

#include <string>

#include "engine/scratch/scratch_layer.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/step/item_drop_jorv.h"
#include "game/kit/step/scratch_step_tool.h"
#include "game/kit/step/step_manager.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

using platform::EventKind;

// The steps of the boot scene, in order.
enum Step { kBrush, kUnlaceLeft, kUnlaceRight, kTin, kPolish, kBuff, kLaceLeft, kLaceRight };

class Level045Test : public test::LevelSceneTest {
 protected:
  static constexpr float kBasketX = 4.6f, kBasketY = 0.45f;

  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level45");
    mud = Object("boots/mud-manager/mud")->GetComponent<ScratchLayer>();
    haze = Object("boots/haze-manager/haze")->GetComponent<ScratchLayer>();
    dauber = Object("tools/dauber")->GetComponent<ScratchStepTool>();
    cloth = Object("tools/cloth")->GetComponent<ScratchStepTool>();
    ASSERT_TRUE(mud && haze && dauber && cloth);
  }

  // Presses the tool, sweeps it over the pair row by row and lets go where the sweep ended.
  void Rub(const std::string& tool) {
    Pointer(EventKind::PointerDown, At(tool), 3);
    Sweep();
  }
  void Sweep() {
    Vec2 at{0, 0};
    for (float y = 2.0f; y >= -2.8f; y -= 0.4f) {
      Pointer(EventKind::PointerMove, {-4.7f, y}, 6);
      Pointer(EventKind::PointerMove, at = {4.7f, y}, 6);
    }
    Pointer(EventKind::PointerUp, at, kSettleFrames);
  }
  // Carries an old lace out of its boot by way of `via` and lets go over the basket.
  void PullOut(const std::string& lace, Vec2 via) {
    Pointer(EventKind::PointerDown, At(lace), 3);
    Pointer(EventKind::PointerMove, via, 10);
    Pointer(EventKind::PointerMove, {kBasketX, kBasketY}, 10);
    Pointer(EventKind::PointerUp, {kBasketX, kBasketY}, kSettleFrames);
  }
  // Lays the polish on (or buffs it off) as far as `progress` and lets go.
  static void Work(ScratchStepTool& tool, float progress) {
    tool.OnDrag();
    tool.OnProgress(progress);
    tool.OnDrop();
  }
  bool Filled(const std::string& slot) { return Object(slot)->GetComponent<ItemDrop_Jorv>()->isDone; }

  ScratchLayer* mud = nullptr;
  ScratchLayer* haze = nullptr;
  ScratchStepTool* dauber = nullptr;
  ScratchStepTool* cloth = nullptr;
};

// Out of turn nothing answers but the cross face: the dauber sweeps the boots and goes back
// without laying any polish, a lace pulled before the mud is off goes back into its eyelets,
// and the lid stays on.
TEST_F(Level045Test, ToolsAndLacesOutOfTurnChangeNothing) {
  ASSERT_NE(EmojiControl::Instance, nullptr);
  const Vec2 dauberHome = At("tools/dauber"), laceHome = At("laces/old-left");
  Pointer(EventKind::PointerDown, dauberHome, 3);
  EXPECT_TRUE(EmojiControl::Instance->IsAngry);
  Sweep();
  EXPECT_FALSE(Shown("boots/wax-manager"));
  EXPECT_FLOAT_EQ(mud->ErasedFraction(), 0.0f);
  EXPECT_NEAR(glm::distance(At("tools/dauber"), dauberHome), 0.0f, 0.01f);

  PullOut("laces/old-left", {-4.0f, 3.0f});
  EXPECT_NEAR(glm::distance(At("laces/old-left"), laceHome), 0.0f, 0.01f);
  EXPECT_FALSE(Filled("laces/old-slot-left"));
  Tap("tools/lid");
  EXPECT_TRUE(Shown("tools/lid"));
  EXPECT_EQ(StepManager::index, kBrush);
}

// The brush takes the mud off; then a lace pulled out counts its own eyelets even when it is
// carried across the other boot.
TEST_F(Level045Test, EachOldLaceCountsItsOwnEyelets) {
  Rub("tools/brush");
  EXPECT_GE(mud->ErasedFraction(), 0.8f);
  EXPECT_EQ(StepManager::index, kUnlaceLeft);
  EXPECT_FALSE(Shown("boots/mud-manager/mud"));

  PullOut("laces/old-left", At("laces/old-slot-right"));
  EXPECT_TRUE(Filled("laces/old-slot-left"));
  EXPECT_FALSE(Filled("laces/old-slot-right"));
  EXPECT_EQ(StepManager::index, kUnlaceRight);
  PullOut("laces/old-right", {4.0f, 3.0f});
  EXPECT_TRUE(Filled("laces/old-slot-right"));
  EXPECT_EQ(StepManager::index, kTin);
}

// The polish is on when at most 30 % is still bare, and the worn leather then gives way to the
// shining one under a coat that covers it whole; the buffing ends at 75 % off and bares the
// eyelets for the new laces.
TEST_F(Level045Test, PolishAndBuffEndAtTheirThresholdsAndHideTheSwap) {
  Rub("tools/brush");
  PullOut("laces/old-left", {-4.0f, 3.0f});
  PullOut("laces/old-right", {4.0f, 3.0f});
  Tap("tools/lid");
  ASSERT_EQ(StepManager::index, kPolish);
  Steps(2);

  Work(*dauber, 0.31f);
  EXPECT_EQ(StepManager::index, kPolish);
  EXPECT_TRUE(Shown("boots/worn"));
  Work(*dauber, 0.30f);
  EXPECT_EQ(StepManager::index, kBuff);
  EXPECT_FALSE(Shown("boots/worn"));
  EXPECT_FALSE(Shown("boots/wax-manager"));
  EXPECT_TRUE(Shown("boots/shine"));
  EXPECT_TRUE(Shown("boots/haze-manager/haze"));
  Steps(2);
  EXPECT_FLOAT_EQ(haze->ErasedFraction(), 0.0f) << "the coat covers the shining leather whole";

  Work(*cloth, 0.74f);
  EXPECT_EQ(StepManager::index, kBuff);
  EXPECT_FALSE(Shown("laces/hollow-left"));
  Work(*cloth, 0.75f);
  EXPECT_EQ(StepManager::index, kLaceLeft);
  EXPECT_FALSE(Shown("boots/haze-manager/haze"));
  EXPECT_TRUE(Shown("laces/hollow-left"));
  EXPECT_TRUE(Shown("laces/hollow-right"));
}

}  // namespace
}  // namespace oj
