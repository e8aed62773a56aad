// The garden fence as the scene builds it: a brush stays put until its can is open, and a coat
// is finished only when the brush has been over every picket.
#include "engine/render/sprite_renderer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level016 : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level16");
  }
  // Holds the brush and sweeps its tip along rows over the fence, from `top` down to `bottom`.
  void Paint(const std::string& brush, float top, float bottom) {
    Pointer(platform::EventKind::PointerDown, At(brush), 3);
    int row = 0;
    for (float y = top; y >= bottom - 0.001f; y -= 0.4f, ++row) {
      for (int i = 0; i <= 40; ++i) {
        float x = -5.0f + 10.0f * static_cast<float>(row % 2 ? 40 - i : i) / 40.0f;
        Pointer(platform::EventKind::PointerMove, {x, y});
      }
    }
    Pointer(platform::EventKind::PointerUp, At(brush), 3);
  }
  // Whether the fence picture shows what the coat at `path` draws.
  bool FenceShows(const std::string& path) {
    return Object("paint/fence")->GetComponent<SpriteRenderer>()->sprite ==
           Object(path)->GetComponent<SpriteRenderer>()->sprite;
  }
};

TEST_F(Level016, TheBrushWaitsForItsCanAndACoatNeedsEveryPicket) {
  const Vec2 home = At("paint/brush-white");
  Drop("paint/brush-white", {0, 0.5f});
  EXPECT_NEAR(At("paint/brush-white").x, home.x, 0.01f) << "the can is still shut";

  Tap("cans/white");
  EXPECT_TRUE(Shown("cans/white/paint"));
  Paint("paint/brush-white", 2.2f, 0.6f);  // the upper half only
  EXPECT_FALSE(FenceShows("paint/coat-white"));
  EXPECT_TRUE(Shown("paint/brush-white"));
  EXPECT_FALSE(Shown("paint/brush-blue"));

  Paint("paint/brush-white", 0.6f, -1.0f);  // and the rest
  EXPECT_TRUE(FenceShows("paint/coat-white"));
  EXPECT_FALSE(Shown("paint/brush-white"));
  EXPECT_TRUE(Shown("paint/brush-blue")) << "the blue brush's turn";
}

}  // namespace
}  // namespace oj::test
