// The birthday cake: nothing goes on the bare sponge, and the lighter lights nothing, until the
// frosting has been spread; once frosted, a candle snaps to the hollow it was dropped on.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level014 : public LevelSceneTest {
 protected:
  float FlameAlpha(const std::string& candle) {
    return Object("candles/" + candle + "/flame")->GetComponent<SpriteRenderer>()->color.a;
  }
  // The lighter's pivot is its nozzle; it is held by its grip.
  void Light(const std::string& candle) {
    const Vec2 grip = At("lighter") + Vec2(0.8f, -1.2f);
    const Vec2 wick = At("candles/" + candle + "/wick");
    Pointer(platform::EventKind::PointerDown, grip, 3);
    Pointer(platform::EventKind::PointerMove, wick, 40);
    Pointer(platform::EventKind::PointerUp, wick, kSettleFrames);
  }
};

TEST_F(Level014, DecorationsWaitForTheFrostingAndSnapToTheirPlaces) {
  LoadLevel("Level14");
  const int items = level->GetCountItem();
  const Vec2 candleHome = At("candles/c1");

  Drop("candles/c1", At("cake/frosting/spot1"));
  Drop("berries/b1", At("cake/berry-marks/mark1"));
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_NEAR(At("candles/c1").x, candleHome.x, 0.01f);
  EXPECT_NEAR(At("candles/c1").y, candleHome.y, 0.01f);
  Light("c1");  // no frosting yet: the lighter does nothing, and it is no wrong move
  EXPECT_EQ(FlameAlpha("c1"), 0.0f);
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_EQ(level->GetCountItem(), items);

  Drop("spatula", At("bowl"));
  Drop("spatula", At("cake"));
  Drop("spatula", At("jar"));
  EXPECT_TRUE(Shown("cake/frosting"));
  EXPECT_EQ(level->GetCountItem(), items - 1);

  const Vec2 spot = At("cake/frosting/spot3");
  Drop("candles/c1", spot + Vec2(0.3f, -0.3f));
  EXPECT_NEAR(At("candles/c1").x, spot.x, 0.01f);
  EXPECT_NEAR(At("candles/c1").y, spot.y, 0.01f);
  EXPECT_EQ(level->GetCountItem(), items - 2);
  Light("c1");
  EXPECT_EQ(FlameAlpha("c1"), 1.0f);
  EXPECT_EQ(wrongMoves, 2);
}

}  // namespace
}  // namespace oj::test
