// The sheep as the scene builds it: the comb does nothing while burrs are still in the wool, and
// a burr counts only once it is over the pail.
#include "game/kit/step/item_for_drag_jorv.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level037 : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level37");
  }
  void Carry(const std::string& tool, Vec2 via, Vec2 to) {
    Pointer(platform::EventKind::PointerDown, At(tool), 3);
    Pointer(platform::EventKind::PointerMove, via, 40);
    Pointer(platform::EventKind::PointerMove, to, 40);
    Pointer(platform::EventKind::PointerUp, to, kSettleFrames);
  }
};

TEST_F(Level037, TheCombWaitsForTheBurrsAndABurrCountsOnlyInThePail) {
  Drop("tools/comb", At("knots/k1"));
  EXPECT_FALSE(Object("knots/k1")->GetComponent<ItemForDrag_Jorv>()->isDone) << "burrs first";
  EXPECT_FALSE(Shown("knots/k1/curl"));

  Carry("tools/tongs", At("burrs/b1"), At("knots/k4"));  // let go over the sheep
  EXPECT_FALSE(Shown("pail/burr1"));
  Carry("tools/tongs", At("tools/tongs"), At("pail"));  // it is still in the tongs
  EXPECT_TRUE(Shown("pail/burr1"));
  EXPECT_FALSE(Shown("burrs/b1"));
}

}  // namespace
}  // namespace oj::test
