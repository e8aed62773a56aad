#include "engine/render/render_bench.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_sheet.h"
#include "tests/support/render_fixture.h"

namespace oj {
namespace {

class RenderBatchTest : public test::RenderTest {
 protected:
  std::shared_ptr<SpriteSheet> Sheet() {
    return SpriteSheet::Load(std::filesystem::path(OJ_SOURCE_DIR) / "tests/fixtures/render/art.svg");
  }
};

TEST_F(RenderBatchTest, OneDrawCallPerRunOfTheSameTexture) {
  auto sheet = Sheet();
  auto plate = sheet->Find("plate"), orange = sheet->Find("orange");
  ASSERT_EQ(plate->texture(), orange->texture());  // one atlas page
  for (int i = 0; i < 60; ++i) {
    auto* r = Make("s" + std::to_string(i))->AddComponent<SpriteRenderer>();
    r->sprite = i % 2 ? plate : orange;
    r->sortingOrder = i;
    r->transform().SetPosition({-4.5f + static_cast<float>(i % 6) * 1.8f, -8.5f + static_cast<float>(i / 6) * 1.8f, 0});
  }
  Shoot();
  EXPECT_EQ(render().stats().drawCalls, 1);
  EXPECT_EQ(render().stats().renderers, 60);

  // A sprite of another texture in the middle of the order splits the run in three.
  auto* odd = Square("odd", {1, 0, 0, 1}, {0, 0, 0});
  odd->sortingOrder = 30;
  Shoot();
  EXPECT_EQ(render().stats().drawCalls, 3);

  // A renderer with its own material is its own run, as are mask writes and masked sprites.
  odd->sortingOrder = 100;
  Shoot();
  EXPECT_EQ(render().stats().drawCalls, 2);
  auto* mask = Make("mask")->AddComponent<SpriteMask>();
  mask->sprite = plate;
  Shoot();
  EXPECT_EQ(render().stats().drawCalls, 3);
}

TEST_F(RenderBatchTest, OffscreenRenderersAreNotDrawn) {
  Square("in", {1, 1, 1, 1}, {0, 0, 0});
  Square("out", {1, 1, 1, 1}, {20, 0, 0});
  Shoot();
  EXPECT_EQ(render().stats().renderers, 1);
}

// The drawing pass over a level-sized scene against the bare loop of 61 quads.
TEST_F(RenderBatchTest, SixtySpriteSceneAgainstTheBareLoop) {
  auto sheet = Sheet();
  auto* bg = Make("room")->AddComponent<SpriteRenderer>();
  bg->sprite = sheet->Find("room");
  bg->sortingLayerName = "Background";
  auto plate = sheet->Find("plate");
  for (int i = 0; i < 60; ++i) {
    auto* r = Make("s" + std::to_string(i))->AddComponent<SpriteRenderer>();
    r->sprite = plate;
    r->transform().SetLocalScale(Vec3(0.5f));
    r->transform().SetPosition({-4.5f + static_cast<float>(i % 6) * 1.8f, -8.5f + static_cast<float>(i / 6) * 1.8f, 0});
  }
  DrawBench bare = BenchBareQuads(60, 540, 960);
  DrawBench scene = BenchDraw(engine(), 60, 540, 960);
  EXPECT_EQ(bare.drawCalls, 1);
  EXPECT_EQ(scene.drawCalls, 2);  // the room is taller than an atlas page: a page of its own
  RecordProperty("bare_ms", std::to_string(bare.medianMilliseconds));
  RecordProperty("scene_ms", std::to_string(scene.medianMilliseconds));
  std::printf("bare loop %.3f ms (p99 %.3f), scene of 61 sprites %.3f ms (p99 %.3f), ratio %.2f\n",
              bare.medianMilliseconds, bare.p99Milliseconds, scene.medianMilliseconds, scene.p99Milliseconds,
              scene.medianMilliseconds / bare.medianMilliseconds);
  EXPECT_GT(scene.medianMilliseconds, 0);
}

}  // namespace
}  // namespace oj
