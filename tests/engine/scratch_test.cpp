#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/content/scene_loader.h"
#include "engine/core/scheduler.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_pointer.h"
#include "engine/scratch/scratch_progress.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

// A 4 x 4 unit surface at the origin, with the pointer in the test's hand.
class ScratchTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScratchPointerReader([this](Engine&) { return hand; });
    auto* o = Make("surface");
    layer = o->AddComponent<ScratchLayer>();
    progress = o->AddComponent<ScratchProgress>();
    ScratchShape shape;
    shape.min = {-2, -2};
    shape.max = {2, 2};
    layer->SetShape(shape);
    progress->onProgress.AddListener([this](float f) { reports.push_back(f); });
    Steps(1);
  }
  void TearDown() override {
    SetScratchPointerReader(nullptr);
    EngineTest::TearDown();
  }

  // Holds the pointer at each point for one frame, then lets go.
  void Drag(const std::vector<Vec2>& points) {
    for (Vec2 p : points) {
      hand = {true, p};
      Steps(1);
    }
    hand = {};
    Steps(1);
  }
  // Back and forth over the whole surface, two samples a row.
  void Sweep(float from = -2.2f, float to = 2.2f) {
    std::vector<Vec2> path;
    bool right = true;
    for (float y = -2.1f; y <= 2.11f; y += 0.3f, right = !right) {
      path.emplace_back(right ? from : to, y);
      path.emplace_back(right ? to : from, y);
    }
    Drag(path);
  }

  ScratchPointer hand;
  ScratchLayer* layer = nullptr;
  ScratchProgress* progress = nullptr;
  std::vector<float> reports;
};

TEST_F(ScratchTest, StrokesReachBothEndsOfTheScale) {
  EXPECT_TRUE(layer->IsAction);  // both gates open from construction
  EXPECT_TRUE(layer->inputEnabled);

  Drag({{0, 0}});  // one dab
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_GT(reports.back(), 0.0f);
  EXPECT_LT(reports.back(), 0.02f);

  Sweep();
  EXPECT_GT(reports.back(), 0.99f);
  EXPECT_FLOAT_EQ(progress->progress(), reports.back());
  EXPECT_FLOAT_EQ(layer->mask().MeasureErasedFraction(), layer->ErasedFraction());

  // Restore strokes over a filled surface bring the fraction down from 1.
  layer->FillInstantly();
  progress->UpdateProgress();
  EXPECT_FLOAT_EQ(reports.back(), 1.0f);
  layer->mode = ScratchMode::Restore;
  Drag({{-1.5f, 0}, {1.5f, 0}});
  EXPECT_LT(reports.back(), 0.95f);
  EXPECT_GT(reports.back(), 0.5f);
  EXPECT_FLOAT_EQ(layer->mask().MeasureErasedFraction(), layer->ErasedFraction());
}

TEST_F(ScratchTest, FillAndClearReportAtOnceAndCountAsStrokes) {
  reports.clear();
  layer->FillInstantly();
  progress->UpdateProgress();
  ASSERT_EQ(reports.size(), 1u);  // inside the call, before any frame
  EXPECT_FLOAT_EQ(reports.back(), 1.0f);
  layer->ClearInstantly();
  progress->UpdateProgress();
  EXPECT_FLOAT_EQ(reports.back(), 0.0f);
  Steps(3);
  EXPECT_EQ(reports.size(), 2u);  // already reported: no more

  // Without a recompute, the fill is reported in its own frame.
  engine().scheduler().After(layer, 0, [this] { layer->FillInstantly(); });
  Steps(1);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_FLOAT_EQ(reports.back(), 1.0f);

  // Completion fires once, when a report first reaches completeAt, and again after a reset.
  EXPECT_TRUE(progress->completed());  // the fill reached the default of 1
  int completions = 0;
  progress->onCompleted.AddListener([&] { ++completions; });
  progress->UpdateProgress();
  EXPECT_EQ(completions, 0);
  progress->ResetProgress();
  EXPECT_FALSE(progress->completed());
  progress->UpdateProgress();
  progress->UpdateProgress();
  EXPECT_EQ(completions, 1);
}

TEST_F(ScratchTest, ClosedGatesLeaveTheMaskUnchanged) {
  for (bool* gate : {&layer->IsAction, &layer->inputEnabled}) {
    const auto before = layer->mask().pixels();
    const size_t reported = reports.size();
    *gate = false;
    Sweep();
    EXPECT_EQ(layer->mask().pixels(), before);
    EXPECT_EQ(reports.size(), reported);
    *gate = true;
  }
  // Opening the gate mid-hold starts a fresh stroke where the pointer is, not a line from where
  // it was while the gate was closed.
  layer->IsAction = false;
  hand = {true, {-1.5f, 0}};
  Steps(1);
  layer->IsAction = true;
  hand = {true, {1.5f, 0}};
  Steps(1);
  hand = {};
  Steps(1);
  const Vec2 left = layer->MaskPoint({-1.5f, 0});
  EXPECT_EQ(layer->mask().at(static_cast<int>(left.x), static_cast<int>(left.y)), ScratchMask::kShown);
}

TEST_F(ScratchTest, FastStrokeLeavesNoGap) {
  Drag({{-1.8f, 0.05f}, {1.8f, -0.05f}});  // two samples, 3.6 units apart, one frame between
  const Vec2 a = layer->MaskPoint({-1.8f, 0.05f});
  const Vec2 b = layer->MaskPoint({1.8f, -0.05f});
  for (float t = 0; t <= 1.0f; t += 0.005f) {
    const Vec2 p = a + (b - a) * t;
    EXPECT_LT(layer->mask().at(static_cast<int>(p.x), static_cast<int>(p.y)), ScratchMask::kErasedBelow) << t;
  }
  // Only the changed rectangle goes up: the band of the stroke, not the whole mask.
  const PixelRect up = layer->lastUpload();
  EXPECT_EQ(up.width, layer->mask().width());
  EXPECT_LT(up.height, layer->mask().height() / 4);
}

TEST_F(ScratchTest, OnlyVisiblePixelsAreMeasured) {
  // A sprite whose right half is transparent.
  ScratchShape shape;
  shape.min = {-2, -2};
  shape.max = {2, 2};
  shape.width = 8;
  shape.height = 8;
  shape.alpha.assign(64, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) shape.alpha[static_cast<size_t>(y) * 8 + static_cast<size_t>(x)] = 255;
  layer->SetShape(shape);
  EXPECT_EQ(layer->mask().visibleCount(), layer->mask().width() * layer->mask().height() / 2);

  Sweep(0.45f, 2.2f);  // the transparent half only (the brush reaches 0.3 beyond its centre)
  EXPECT_FLOAT_EQ(layer->ErasedFraction(), 0.0f);
  Sweep(-2.2f, 0.1f);  // the visible half, reaching a little over the middle
  EXPECT_GT(layer->ErasedFraction(), 0.99f);
}

TEST_F(ScratchTest, BrushFollowsOffsetScaleAndTheSurfaceTransform) {
  const float dab = [&] {
    Drag({{0, 0}});
    float f = layer->ErasedFraction();
    layer->ClearInstantly();
    return f;
  }();

  layer->BrushScale = {3, 1};  // three times as wide: about three times the area
  Drag({{0, 0}});
  EXPECT_NEAR(layer->ErasedFraction() / dab, 3.0f, 0.3f);
  layer->ClearInstantly();
  layer->BrushScale = {1, 1};

  layer->offset = {1, 1, 0};  // the tip sits up and to the right of the pointer
  Drag({{0, 0}});
  const Vec2 tip = layer->MaskPoint({1, 1});
  EXPECT_EQ(layer->mask().at(static_cast<int>(tip.x), static_cast<int>(tip.y)), 0);
  const Vec2 centre = layer->MaskPoint({0, 0});
  EXPECT_EQ(layer->mask().at(static_cast<int>(centre.x), static_cast<int>(centre.y)), ScratchMask::kShown);
  layer->offset = {0, 0, 0};
  layer->ClearInstantly();

  // Moved and scaled twice as large, the same world brush covers a quarter of the mask's share.
  layer->transform().SetPosition({3, 0, 0});
  layer->transform().SetLocalScale({2, 2, 1});
  const Vec2 middle = layer->MaskPoint({3, 0});
  EXPECT_NEAR(middle.x, layer->mask().width() / 2.0f, 0.01f);
  EXPECT_NEAR(middle.y, layer->mask().height() / 2.0f, 0.01f);
  Drag({{3, 0}});
  EXPECT_NEAR(layer->ErasedFraction() / dab, 0.25f, 0.05f);

  // A surface scaled flat takes no strokes and breaks nothing.
  layer->ClearInstantly();
  layer->transform().SetLocalScale({0, 2, 1});
  Drag({{3, 0}, {-3, 0}});
  EXPECT_FLOAT_EQ(layer->ErasedFraction(), 0.0f);
}

TEST_F(ScratchTest, ShapeComesFromTheDisplayObjectsSprite) {
  // An 8 x 8 pixel sprite at 2 pixels a unit, pivot at its lower left, opaque on its left half.
  auto texture = std::make_shared<Texture>(8, 8, Color::Clear());
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color::White());
  auto* stain = Make("stain", &layer->transform());
  stain->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(texture, {0, 0}, 2));
  auto* o = Make("wiped");
  auto* wiped = o->AddComponent<ScratchLayer>();
  wiped->displayObject = stain;
  const ScratchMask& m = wiped->mask();
  EXPECT_EQ(m.width(), 200);  // 4 units at the mask's 50 pixels a unit
  EXPECT_EQ(m.visibleCount(), m.width() * m.height() / 2);
  const Vec2 corner = wiped->MaskPoint({0, 0});  // the pivot is the sprite's lower left
  EXPECT_NEAR(corner.x, 0, 1e-3);
  EXPECT_NEAR(corner.y, 0, 1e-3);
}

TEST_F(ScratchTest, EveryListenerHearsEachReportUntilItsOwnerGoes) {
  // Two tools listen to one reporter (a coat and the wipe that follows it), beside the fixture.
  auto* coat = Make("coat")->AddComponent<AudioSource>();
  auto* wipe = Make("wipe")->AddComponent<AudioSource>();
  std::vector<float> coatHeard, wipeHeard;
  progress->onProgress.AddListener(coat, [&](float f) { coatHeard.push_back(f); });
  progress->onProgress.AddListener(wipe, [&](float f) { wipeHeard.push_back(f); });
  reports.clear();
  layer->FillInstantly();
  progress->UpdateProgress();
  Drag({{0, 0}});
  const std::vector<float> expected{1.0f, reports.back()};
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(coatHeard, expected);
  EXPECT_EQ(wipeHeard, expected);

  // The coat's tool is destroyed: its listener ends with it, the others go on.
  engine().Destroy(&coat->gameObject());
  Steps(1);
  layer->ClearInstantly();
  progress->UpdateProgress();
  EXPECT_EQ(coatHeard.size(), 2u);
  ASSERT_EQ(wipeHeard.size(), 3u);
  EXPECT_FLOAT_EQ(wipeHeard.back(), 0.0f);
  EXPECT_FLOAT_EQ(reports.back(), 0.0f);
}

TEST_F(ScratchTest, OneStrokeWorksEverySurfaceUnderIt) {
  // A second surface overlapping the right half of the first: a towel over dirt and paint.
  auto* o = Make("paint");
  o->transform().SetPosition({2, 0, 0});
  auto* paint = o->AddComponent<ScratchLayer>();
  auto* paintProgress = o->AddComponent<ScratchProgress>();
  ScratchShape shape;
  shape.min = {-2, -2};
  shape.max = {2, 2};
  paint->SetShape(shape);
  std::vector<float> paintReports;
  paintProgress->onProgress.AddListener([&](float f) { paintReports.push_back(f); });
  Steps(1);
  reports.clear();

  Drag({{-1.5f, 0}, {3.5f, 0}});
  for (float x : {-1.0f, 0.5f, 1.5f}) {
    const Vec2 p = layer->MaskPoint({x, 0});
    EXPECT_EQ(layer->mask().at(static_cast<int>(p.x), static_cast<int>(p.y)), 0) << x;
  }
  for (float x : {0.5f, 1.5f, 3.0f}) {
    const Vec2 p = paint->MaskPoint({x, 0});
    EXPECT_EQ(paint->mask().at(static_cast<int>(p.x), static_cast<int>(p.y)), 0) << x;
  }
  // Each reports its own fraction, in every frame of the stroke.
  ASSERT_EQ(reports.size(), 2u);
  ASSERT_EQ(paintReports.size(), 2u);
  EXPECT_GT(reports.back(), 0.1f);
  EXPECT_GT(paintReports.back(), 0.1f);
  // A surface whose gate is closed is left alone by a stroke that the other one takes.
  paint->IsAction = false;
  const auto before = paint->mask().pixels();
  Drag({{1.0f, 1.5f}, {3.5f, 1.5f}});
  EXPECT_EQ(paint->mask().pixels(), before);
  EXPECT_EQ(paintReports.size(), 2u);
  EXPECT_EQ(reports.size(), 4u);
}

TEST_F(ScratchTest, ASurfaceMovedAfterStartTakesStrokesWhereItNowIs) {
  // The surface lies on a panel that slides in after the scene has started.
  auto* panel = Make("panel");
  auto* o = Make("foam", &panel->transform());
  auto* foam = o->AddComponent<ScratchLayer>();
  ScratchShape shape;
  shape.min = {-1, -1};
  shape.max = {1, 1};
  foam->SetShape(shape);
  panel->transform().SetPosition({-14.5f, 0, 0});
  Steps(2);
  Drag({{0, 0}});  // before the slide: the pointer is nowhere near it
  EXPECT_FLOAT_EQ(foam->ErasedFraction(), 0.0f);

  panel->transform().SetPosition({0, 3, 0});
  o->transform().SetLocalPosition({1, 0, 0});
  Steps(1);
  Drag({{1, 3}});
  const Vec2 centre = foam->MaskPoint({1, 3});
  EXPECT_NEAR(centre.x, foam->mask().width() / 2.0f, 0.01f);
  EXPECT_NEAR(centre.y, foam->mask().height() / 2.0f, 0.01f);
  EXPECT_EQ(foam->mask().at(static_cast<int>(centre.x), static_cast<int>(centre.y)), 0);
  EXPECT_GT(foam->ErasedFraction(), 0.02f);
}

// Surfaces, reporters and sources are set up in content by their field names.
TEST(ScratchContent, SurfaceReporterAndSourceLoadFromContent) {
  Engine engine;
  Resources::SetRoot(OJ_SOURCE_DIR);
  AudioClip::SetBuiltFolder(OJ_SOUND_DIR);
  GameObject& root = LoadObject(engine.activeScene(),
                                ParseYaml(R"(
name: sink
children:
  - name: sponge
    AudioSource: {clip: scrub, loop: true, volume: 0.5, playOnAwake: false}
  - name: dirt
    ScratchLayer: {mode: Restore, brushSize: 0.8, BrushScale: [2.05, 3.2], offset: [0, 1.1, 0], IsAction: false,
                   displayObject: dirt/stain}
    ScratchProgress: {completeAt: 0.98, onProgress: [sponge.Stop]}
    children: [{name: stain}]
)",
                                          "sink.yaml"),
                                OJ_SOURCE_DIR);
  auto* layer = root.Find("dirt")->GetComponent<ScratchLayer>();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->mode, ScratchMode::Restore);
  EXPECT_EQ(layer->BrushScale, Vec2(2.05f, 3.2f));
  EXPECT_EQ(layer->offset, Vec3(0, 1.1f, 0));
  EXPECT_FALSE(layer->IsAction);
  EXPECT_EQ(layer->displayObject.get(), root.Find("dirt/stain"));
  auto* progress = root.Find("dirt")->GetComponent<ScratchProgress>();
  EXPECT_FLOAT_EQ(progress->completeAt, 0.98f);
  EXPECT_EQ(progress->onProgress.WiredCount(), 1);
  auto* source = root.Find("sponge")->GetComponent<AudioSource>();
  ASSERT_NE(source->clip, nullptr);
  EXPECT_NEAR(source->clip->length(), 2.0f, 1e-3);
  EXPECT_TRUE(source->loop);
}

}  // namespace
}  // namespace oj
