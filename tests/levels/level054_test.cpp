// Ironing and folding a shirt: each fold waits for what comes before it (the sleeves for the
// iron, the bottom for both sleeves, the shirt for its bottom), and a fold made too early goes
// back as a wrong move; the iron finishes only once the creases are mostly gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_layer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level054 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level54");
    Seconds(1.2f);  // the iron readies the creases a second after the start
  }
  Vec2 Drawn(const std::string& path) { return Vec2(Get<SpriteRenderer>(path)->bounds().center); }
  // Presses the iron and sweeps it over the shirt from `top` down; lets go where it ended.
  void Iron(float top) {
    Vec2 at = Centre("iron");
    Press(at);
    Steps(3);
    for (float y = top; y >= -1.0f; y -= 0.35f) {
      Glide(at, {-4.0f, y}, 20);
      Glide({-4.0f, y}, {2.8f, y}, 30);
      at = {2.8f, y};
    }
    Release(at);
    Steps(30);
  }
};

TEST_F(Level054, EachFoldWaitsForTheOneBefore) {
  struct Early {
    const char* piece;
    const char* onto;
  };
  // Before the iron: a sleeve; before both sleeves: the bottom; before the bottom: the shirt.
  auto refused = [&](const Early& e) {
    const Vec2 home = At(e.piece);
    const int before = wrongMoves;
    DropAt(e.piece, Drawn(e.onto));
    EXPECT_TRUE(Live(e.piece)) << e.piece;
    EXPECT_NEAR(At(e.piece).x, home.x, 0.05f) << e.piece << " goes back";
    EXPECT_EQ(wrongMoves, before + 1) << e.piece;
  };
  refused({"shirt/left", "fold-lines/left"});
  refused({"shirt/body", "chair/slot"});

  Iron(1.0f);  // the lower part only
  EXPECT_TRUE(Live("iron")) << "too many creases left";
  Iron(3.4f);
  EXPECT_FALSE(Live("iron"));
  EXPECT_FALSE(Active("creases"));
  EXPECT_TRUE(Active("fold-lines"));

  DropAt("shirt/left", Drawn("fold-lines/left"));
  EXPECT_FALSE(Active("shirt/left"));
  EXPECT_TRUE(Active("shirt/body/fold-left"));
  refused({"shirt/bottom", "fold-bottom-line"});
  DropAt("shirt/right", Drawn("fold-lines/right"));
  refused({"shirt/body", "chair/slot"});
  DropAt("shirt/bottom", Drawn("fold-bottom-line"));
  EXPECT_TRUE(Active("shirt/body/fold-bottom"));
  EXPECT_FALSE(level->EndedByItems());
  DropAt("shirt/body", Drawn("chair/slot"));
  Seconds(0.4f);
  EXPECT_NEAR(At("shirt/body").x, 3.4f, 0.02f);
  EXPECT_NEAR(At("shirt/body/fold-bottom").x, 3.4f, 0.02f) << "the folds go with it";
  EXPECT_TRUE(level->EndedByItems());
}

}  // namespace
}  // namespace oj
