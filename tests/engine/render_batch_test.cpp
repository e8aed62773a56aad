#include <algorithm>
#include <cstdio>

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

TEST_F(RenderBatchTest, AShrunkenMipmappedTextureShowsTheMeanOfItsPixels) {
  // Black and white columns one pixel wide, drawn at a sixteenth of their size: every level of
  // the mipmap chain must be there and hold the mean, or the sprite shows black or stripes.
  auto texture = std::make_shared<Texture>(256, 256, Color::White());
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; x += 2) texture->SetPixel(x, y, Color{0, 0, 0, 1});
  texture->mipmaps = true;
  auto* r = Make("stripes")->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::Create(texture, {0.5f, 0.5f}, 256 / 1.6f);  // 1.6 units: 16 pixels of the shot
  Picture img = Shoot();
  Rgba8 c = At(img, 0, 0);
  EXPECT_NEAR(c.r, 128, 24);
  EXPECT_NEAR(c.g, 128, 24);
  EXPECT_EQ(c.a, 255);
}

// The pass picks a shader by the texture's alpha and by whether a run is tinted; each must give
// the colour the plain sprite shader would.
TEST_F(RenderBatchTest, TintAndAlphaComeOutAlikeWhicheverShaderDraws) {
  struct Case {
    const char* what;
    bool premultiplied;
    Color tint;
    Rgba8 expected;  // over the black background
  };
  const Case cases[] = {
      {"premultiplied, untinted", true, {1, 1, 1, 1}, {128, 0, 0, 255}},
      {"premultiplied, tinted", true, {0, 1, 1, 1}, {0, 0, 0, 255}},
      {"premultiplied, half alpha", true, {1, 1, 1, 0.5f}, {64, 0, 0, 255}},
      {"straight, untinted", false, {1, 1, 1, 1}, {128, 0, 0, 255}},
      {"straight, half alpha", false, {1, 1, 1, 0.5f}, {64, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Red at half coverage: premultiplied it is (0.5, 0, 0, 0.5), straight (1, 0, 0, 0.5).
    auto texture =
        std::make_shared<Texture>(100, 100, c.premultiplied ? Color{0.5f, 0, 0, 0.5f} : Color{1, 0, 0, 0.5f});
    texture->premultiplied = c.premultiplied;
    auto* r = Make("s")->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(texture);
    r->color = c.tint;
    Rgba8 got = At(Shoot(), 0, 0);
    EXPECT_NEAR(got.r, c.expected.r, 2);
    EXPECT_NEAR(got.g, c.expected.g, 2);
    EXPECT_NEAR(got.b, c.expected.b, 2);
    engine().Destroy(&r->gameObject());
    Steps(1);
  }
}

// On a screen wider than the view allows, the bars stay the bar colour even under a sprite that
// reaches across them, and the view is cleared to its background once.
TEST_F(RenderBatchTest, SpritesNeverPaintTheBars) {
  camera->backgroundColor = {0, 0, 1, 1};
  auto* wide = Make("wide")->AddComponent<SpriteRenderer>();
  wide->sprite = Sprite::Create(std::make_shared<Texture>(4, 4, Color{1, 0, 0, 1}), {0.5f, 0.5f}, 4 / 30.0f);
  wide->transform().SetPosition({0, 4, 0});  // 30 units square: far past the view on every side
  Picture img = Shoot(192, 192);             // square: 3:4 at most shows, bars at the sides
  const Rgba8 bar = Rgba8::From(Color{camera->barColor.r, camera->barColor.g, camera->barColor.b, 1});
  EXPECT_EQ(img.at(2, 96), bar);
  EXPECT_EQ(img.at(189, 96), bar);
  EXPECT_EQ(img.at(96, 96), (Rgba8{255, 0, 0, 255}));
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
  // Interleaved rounds, so that a busy machine slows both alike.
  std::vector<double> bareMs, sceneMs;
  DrawBench bare, scene;
  for (int round = 0; round < 8; ++round) {
    bare = BenchBareQuads(10, 540, 960);
    scene = BenchDraw(engine(), 10, 540, 960);
    bareMs.push_back(bare.medianMilliseconds);
    sceneMs.push_back(scene.medianMilliseconds);
  }
  std::sort(bareMs.begin(), bareMs.end());
  std::sort(sceneMs.begin(), sceneMs.end());
  double b = bareMs[bareMs.size() / 2], s = sceneMs[sceneMs.size() / 2];
  EXPECT_EQ(bare.drawCalls, 1);
  EXPECT_EQ(scene.drawCalls, 2);  // the room is taller than an atlas page: a page of its own
  RecordProperty("bare_ms", std::to_string(b));
  RecordProperty("scene_ms", std::to_string(s));
  std::printf("bare loop of 61 quads %.3f ms, scene of 61 sprites %.3f ms (building %.3f ms), ratio %.2f\n", b, s,
              render().stats().cpuMilliseconds, s / b);
  EXPECT_GT(s, 0);
}

}  // namespace
}  // namespace oj
