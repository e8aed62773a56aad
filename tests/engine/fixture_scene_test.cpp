// The drawing fixture scene, drawn as the game draws it: masks, text in four languages, the UI
// over the world, a skeleton, a scratch surface and a body that came to rest on a shelf.
#include "engine/content/scenes.h"
#include "engine/scratch/scratch_pointer.h"
#include "engine/ui/ui_system.h"
#include "tests/support/render_fixture.h"

namespace oj {
namespace {

constexpr int kW = 540, kH = 960;  // 50 pixels a unit

class FixtureSceneTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    static const bool added = [] {
      Scenes::AddSceneFolder(std::filesystem::path(OJ_SOURCE_DIR) / "tests/fixtures/scenes");
      return true;
    }();
    (void)added;
    engine().Destroy(&camera->gameObject());  // the scene brings its own
    engine().system<UiSystem>().SetScreen(kW, kH);
    // After the input system is made: it points the surfaces at its own pointer.
    SetScratchPointerReader([this](Engine&) { return hand; });
    engine().system<Scenes>().LoadNow("Fixture");
    Steps(120);  // two seconds: the crate has landed
  }
  void TearDown() override {
    SetScratchPointerReader(nullptr);
    RenderTest::TearDown();
  }
  static Rgba8 World(const Picture& img, float x, float y) {
    return img.at(static_cast<int>((x + 5.4f) * 50), static_cast<int>((9.6f - y) * 50));
  }
  GameObject* Find(const char* path) { return engine().activeScene().Find(std::string("fixture/") + path); }

  ScratchPointer hand;
};

TEST_F(FixtureSceneTest, DrawsEveryPartInItsPlace) {
  Picture img = render().Capture(kW, kH);
  ASSERT_EQ(img.width, kW);
  // The sky shows inside the round window only.
  Rgba8 sky = World(img, 2.1f, 6.7f), wall = World(img, 3.95f, 7.75f);
  EXPECT_GT(sky.b, sky.r + 60) << "inside the mask";
  EXPECT_GT(wall.r, wall.b + 20) << "outside the mask";
  // The world cat, orange between its stripes.
  Rgba8 cat = World(img, -2.4f, 4.8f);
  EXPECT_GT(cat.r, 200);
  EXPECT_LT(cat.b, 140);
  // The English title has ink on the card.
  int ink = 0;
  for (int y = 395; y < 425; ++y)
    for (int x = 100; x < 440; ++x) ink += img.at(x, y).r < 140;
  EXPECT_GT(ink, 150);
  // The card covers the wall; without the canvas the wall shows there.
  Rgba8 card = img.at(120, 445);
  EXPECT_GE(card.b, 228);
  Find("ui")->SetActive(false);
  Picture bare = render().Capture(kW, kH);
  EXPECT_LE(bare.at(120, 445).b, 218);
  EXPECT_EQ(bare.at(120, 445).r, World(bare, -3.0f, 0.8f).r);
}

TEST_F(FixtureSceneTest, TheCrateRestsOnTheShelfAndTheMudRubsOff) {
  float y = Find("crate")->transform().position().y;
  EXPECT_GT(y, -6.7f);
  EXPECT_LT(y, -6.0f);
  const Vec2 spot{3.2f, -5.1f};
  Rgba8 mud = World(render().Capture(kW, kH), spot.x, spot.y);
  EXPECT_GT(mud.r, mud.b + 40);
  hand = {true, spot};
  Steps(2);
  hand = {};
  Steps(1);
  Rgba8 glass = World(render().Capture(kW, kH), spot.x, spot.y);
  EXPECT_GT(glass.b, glass.r) << "the clean pane under the mud";
}

}  // namespace
}  // namespace oj
