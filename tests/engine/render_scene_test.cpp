#include "engine/content/scene_loader.h"
#include "engine/render/fonts.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen_pass.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_mesh.h"
#include "tests/support/render_fixture.h"

namespace oj {
namespace {

class RenderSceneTest : public test::RenderTest {
 protected:
  std::filesystem::path Fixture() { return std::filesystem::path(OJ_SOURCE_DIR) / "tests/fixtures/render"; }
  // Pixels that differ from the background colour.
  static int Inked(const Picture& img) {
    int n = 0;
    for (auto& p : img.pixels) n += p.a > 0 && (p.r + p.g + p.b) > 0;
    return n;
  }
};

TEST_F(RenderSceneTest, TextInFourLanguagesDraws) {
  struct Case {
    const char* text;
    FontFace face;
  };
  for (Case c : {Case{"Well done!", FontFace::Latin}, Case{"잘했어요!", FontFace::Korean},
                 Case{"よくできました!", FontFace::Japanese}, Case{"Làm tốt lắm!", FontFace::Latin}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Fonts::Pick(c.text), c.face);
    auto* t = Make("text")->AddComponent<TextMesh>();
    t->text = c.text;
    t->fontSize = 80;
    Vec2 size = t->textSize();
    EXPECT_GT(size.x, 2.0f);
    EXPECT_NEAR(size.y, 1.0f, 0.35f);  // one line of about 80 design pixels
    // Anchored in the middle, the text sits on both sides of its object.
    Picture img = Shoot();
    int left = 0, right = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (img.at(x, y).r > 128) (x < img.width / 2 ? left : right)++;
    EXPECT_GT(left, 20);
    EXPECT_GT(right, 20);
    engine().Destroy(&t->gameObject());
    Steps(1);
  }
}

TEST_F(RenderSceneTest, ParticlesReplayFromTheSeed) {
  auto run = [&](std::uint64_t seed) {
    engine().random().Seed(seed);
    auto* p = Make("fx")->AddComponent<ParticleSystem>();
    p->bursts = {{0, 10}};
    p->rateOverTime = 60;
    p->duration = 0.5f;
    p->startLifetime = {0.2f, 2.0f};
    Steps(10);
    Bounds b = p->bounds();
    int count = p->particleCount();
    engine().Destroy(&p->gameObject());
    Steps(1);
    return std::make_pair(count, b);
  };
  auto a = run(7), b = run(7), c = run(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a.second, c.second);
  EXPECT_GE(a.first, 10 + 8);  // the burst and a rate of one a frame
}

TEST_F(RenderSceneTest, ParticlesPlayStopAndClear) {
  auto* p = Make("fx")->AddComponent<ParticleSystem>();
  p->playOnAwake = false;
  p->Stop();  // it began playing when it was added
  p->Clear();
  p->rateOverTime = 60;
  p->duration = 10;
  Steps(5);
  EXPECT_EQ(p->particleCount(), 0);
  p->Play();
  Steps(30);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_GE(p->particleCount(), 29);
  p->Stop();
  int left = p->particleCount();
  Steps(1);
  EXPECT_LE(p->particleCount(), left);
  EXPECT_TRUE(p->isAlive());
  Steps(70);  // lifetime 1 s: all gone
  EXPECT_FALSE(p->isAlive());
  p->Emit(5);
  EXPECT_EQ(p->particleCount(), 5);
  p->Clear();
  EXPECT_EQ(p->particleCount(), 0);
  // Not looping: one cycle, then no more emission.
  p->duration = 0.25f;
  p->Play();
  Steps(20);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(RenderSceneTest, LineCornersAndCapsReachWhereTheyShould) {
  auto* line = Make("line")->AddComponent<LineRenderer>();
  line->positions = {{-3, 0, 0}, {0, 0, 0}, {0, 4, 0}};
  line->startWidth = line->endWidth = 1;
  line->numCapVertices = 4;
  line->numCornerVertices = 4;
  Picture img = Shoot();
  EXPECT_EQ(At(img, -2, 0).r, 255);
  EXPECT_EQ(At(img, 0, 2).r, 255);
  EXPECT_EQ(At(img, -3.35f, 0).r, 255);      // round cap beyond the start
  EXPECT_EQ(At(img, 0.25f, -0.25f).r, 255);  // round outer corner
  EXPECT_EQ(At(img, -1, 2).r, 0);
  EXPECT_EQ(line->bounds(), Bounds::FromMinMax({-3.5f, -0.5f}, {0.5f, 4.5f}));
  line->numCapVertices = 0;
  line->numCornerVertices = 0;
  img = Shoot();
  EXPECT_EQ(At(img, -3.35f, 0).r, 0);        // square end
  EXPECT_EQ(At(img, 0.25f, -0.25f).r, 0);    // bevelled: the corner is cut
  EXPECT_EQ(At(img, 0.12f, -0.12f).r, 255);  // but the joint is filled
}

TEST_F(RenderSceneTest, StillScreenDrawsNothing) {
  auto* r = Square("a", {1, 1, 1, 1}, {0, 0, 0});
  Steps(1);
  EXPECT_TRUE(render().DrawIfChanged(108, 192));
  Steps(3);
  EXPECT_FALSE(render().DrawIfChanged(108, 192));
  r->sortingOrder = 5;  // written without the setter: caught at the end of the frame
  Steps(1);
  EXPECT_TRUE(render().DrawIfChanged(108, 192));
  r->SetColor({1, 0, 0, 1});
  EXPECT_TRUE(render().DrawIfChanged(108, 192));
  r->SetEnabled(false);
  Shoot();  // a screenshot leaves the window's redraw due
  EXPECT_TRUE(render().DrawIfChanged(108, 192));
  EXPECT_FALSE(render().DrawIfChanged(108, 192));
}

TEST_F(RenderSceneTest, KitchenFixtureRendersToPng) {
  engine().Destroy(&camera->gameObject());
  Steps(1);
  LoadObjectFile(engine().activeScene(), Fixture() / "scene.yaml");
  Steps(20);  // particles out
  std::string out = (std::filesystem::path(OJ_BINARY_DIR) / "render_kitchen.png").string();
  std::string error;
  ASSERT_TRUE(SaveScreenshot(engine(), out, 540, 960, &error)) << error;
  Picture back;
  ASSERT_TRUE(ReadPicture(out, &back, &error)) << error;
  EXPECT_EQ(back.width, 540);
  EXPECT_EQ(back.height, 960);
  auto at = [&](float x, float y) {
    return back.at(static_cast<int>((x + 5.4f) * 50), static_cast<int>((9.6f - y) * 50));
  };
  Rgba8 sky = at(-0.6f, 4.2f + 0.4f);   // inside the porthole mask: sky
  Rgba8 cut = at(1.35f, 4.2f + 1.35f);  // within the sky sprite but outside the mask: the wall
  EXPECT_EQ(sky.r, 0x9f);
  EXPECT_EQ(sky.b, 0xf5);
  EXPECT_GT(cut.r, 0xb8);
  Rgba8 orange = at(-2.2f, -2.4f);
  EXPECT_GT(orange.r, 200);
  EXPECT_LT(orange.b, 120);
}

}  // namespace
}  // namespace oj

namespace oj {
namespace {

// Screen-space text whose pen falls between pixels.
struct PenOverlay : ScreenOverlay {
  float x = 20, y = 100;
  void DrawOverlay(ScreenPass& pass) override {
    TTF_Font* font = Fonts::Get(FontFace::Latin, 48);
    float pen = x;
    for (char32_t c : std::u32string(U"Tool")) {
      pass.Glyph(font, c, 0, {pen, y}, {1, 0}, {0, -1}, Rgba8{255, 255, 255, 255});
      pen += 28;
    }
  }
};

TEST_F(RenderSceneTest, ScreenTextBetweenPixelsDrawsAsOnWholePixels) {
  // A pen between pixels once let the edges of each glyph's quad smear into thin lines beside
  // the letters; the glyphs land on whole pixels instead, exactly as from the rounded pen.
  PenOverlay overlay;
  render().AddOverlay(&overlay);
  overlay.x = 20.4f;
  overlay.y = 100.3f;
  Picture between = Shoot(216, 192);
  overlay.x = 20;
  overlay.y = 100;
  Picture whole = Shoot(216, 192);
  render().RemoveOverlay(&overlay);
  EXPECT_GT(Inked(whole), 200);
  EXPECT_EQ(between.pixels, whole.pixels);
}

}  // namespace
}  // namespace oj
