// The canvases drawn over the world: order, clipping, sprites, text and skeletons.
#include "engine/animation/skeleton_component.h"
#include "engine/animation/skeleton_renderer.h"
#include "engine/render/glyph_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/support/render_fixture.h"

namespace oj {
namespace {

// Shots are 108 x 192: one pixel is ten canvas units of the 1080-wide reference.
class UiDrawTest : public test::RenderTest {
 protected:
  UiSystem& ui() { return engine().system<UiSystem>(); }

  GameObject* MakeCanvas(const std::string& name, int sortOrder) {
    GameObject* o = Make(name);
    o->AddComponent<RectTransform>();
    o->AddComponent<Canvas>()->sortOrder = sortOrder;
    o->AddComponent<CanvasScaler>();
    return o;
  }
  // A rectangle of canvas units about the middle of its parent.
  RectTransform* Rect(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    auto* rt = Make(name, &parent->transform())->AddComponent<RectTransform>();
    rt->at = at;
    rt->size = size;
    return rt;
  }
  Image* Box(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color c) {
    auto* image = Rect(name, parent, at, size)->gameObject().AddComponent<Image>();
    image->color = c;
    return image;
  }
  // The shot's pixel at canvas units from the screen's middle (y up).
  static Rgba8 AtCanvas(const Picture& img, Vec2 at) {
    return img.at(static_cast<int>(54 + at.x / 10), static_cast<int>(96 - at.y / 10));
  }
  static bool Near(Rgba8 p, Rgba8 want, int tolerance = 8) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance;
  }
  static constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
};

TEST_F(UiDrawTest, CanvasesDrawOverTheWorldInTheirSortOrder) {
  Square("world", {1, 0, 0, 1}, {0, 0, 0}, 4);  // 400 canvas units across
  // The overlay is made first but sorts above the popups.
  GameObject* overlay = MakeCanvas("loading", 100);
  GameObject* popups = MakeCanvas("popups", 0);
  Box("card", popups, {-100, 0}, {200, 200}, {0, 1, 0, 1});
  Box("cover", overlay, {0, 0}, {200, 200}, {0, 0, 1, 1});
  Picture img = Shoot();
  EXPECT_TRUE(Near(AtCanvas(img, {-150, 0}), kGreen));
  EXPECT_TRUE(Near(AtCanvas(img, {-20, 0}), kBlue)) << "the higher sort order draws on top";
  EXPECT_TRUE(Near(AtCanvas(img, {80, 0}), kBlue));
  EXPECT_TRUE(Near(AtCanvas(img, {0, 150}), kRed)) << "the world shows where no canvas draws";
  EXPECT_TRUE(Near(AtCanvas(img, {0, 300}), kBlack));
  // Switching the order puts the popups on top.
  overlay->GetComponent<Canvas>()->SetSortOrder(-1);
  img = Shoot();
  EXPECT_TRUE(Near(AtCanvas(img, {-20, 0}), kGreen));
  // Half a canvas group's alpha blends over the world, premultiplied like the rest.
  overlay->GetComponent<Canvas>()->SetSortOrder(100);
  auto* faded = Box("faded", overlay, {0, -400}, {200, 200}, {0, 0, 1, 0.5f});
  Square("under", {1, 0, 0, 1}, {0, -4, 0}, 2);
  img = Shoot();
  Rgba8 p = AtCanvas(img, {0, -400});
  EXPECT_NEAR(p.r, 128, 6);
  EXPECT_NEAR(p.b, 128, 6);
  EXPECT_EQ(p.g, 0);
  (void)faded;
}

TEST_F(UiDrawTest, MasksClipWhatTheyHoldAndSpritesShowTheirTexture) {
  GameObject* canvas = MakeCanvas("ui", 0);
  RectTransform* window = Rect("window", canvas, {0, 0}, {300, 300});
  window->gameObject().AddComponent<RectMask2D>();
  Box("wide", &window->gameObject(), {0, 0}, {900, 100}, {0, 1, 0, 1});
  // A sprite's own pixels, tinted.
  Image* picture = Box("picture", canvas, {0, -500}, {200, 200}, {1, 1, 1, 1});
  picture->sprite = Solid({0, 0, 1, 1}, 16, 16);
  Picture img = Shoot();
  EXPECT_TRUE(Near(AtCanvas(img, {0, 0}), kGreen));
  EXPECT_TRUE(Near(AtCanvas(img, {120, 0}), kGreen));
  EXPECT_TRUE(Near(AtCanvas(img, {200, 0}), kBlack)) << "outside the mask";
  EXPECT_TRUE(Near(AtCanvas(img, {-300, 0}), kBlack));
  EXPECT_TRUE(Near(AtCanvas(img, {0, -500}), kBlue));
}

TEST_F(UiDrawTest, TextDrawsInEveryLanguageAndItsGlyphsAreMadeOnce) {
  GameObject* canvas = MakeCanvas("ui", 0);
  struct Line {
    const char* text;
    const char* font;
    float y;
  };
  const Line lines[] = {{"Well done", Font::kLatin, 600},
                        {"잘했어요", Font::kCjk, 200},
                        {"よくできた", Font::kCjk, -200},
                        {"Làm tốt lắm", Font::kLatin, -600}};
  for (const Line& l : lines) {
    auto* t = Rect(l.text, canvas, {0, l.y}, {1000, 300})->gameObject().AddComponent<Text>();
    t->text = l.text;
    t->font = Font::Named(l.font);
    t->fontSize = 200;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = {1, 1, 1, 1};
  }
  Picture img = Shoot();
  for (const Line& l : lines) {
    SCOPED_TRACE(l.text);
    int inked = 0;
    for (int y = static_cast<int>(96 - l.y / 10 - 12); y < static_cast<int>(96 - l.y / 10 + 12); ++y)
      for (int x = 4; x < 104; ++x) inked += img.at(x, y).r > 160;
    EXPECT_GT(inked, 80);
  }
  // Drawn again, nothing is rasterised or uploaded; a new colour is only a tint.
  const std::uint64_t glyphs = GlyphCache::Shared().rasterised();
  const std::uint64_t uploaded = Texture::UploadedPixels();
  Shoot();
  for (auto* t : {canvas->transform().children()[0]}) t->gameObject().GetComponent<Text>()->SetColor({1, 0, 0, 1});
  img = Shoot();
  EXPECT_EQ(GlyphCache::Shared().rasterised(), glyphs);
  EXPECT_EQ(Texture::UploadedPixels(), uploaded);
  EXPECT_GT(img.at(54, 36).r, 0);
}

TEST_F(UiDrawTest, AStillScreenWithCanvasesIsNotDrawnAgain) {
  ui().SetScreen(108, 192);  // as the app does every step
  GameObject* canvas = MakeCanvas("ui", 0);
  Box("card", canvas, {0, 0}, {400, 400}, {0, 1, 0, 1});
  auto* t = Rect("title", canvas, {0, 400}, {800, 200})->gameObject().AddComponent<Text>();
  t->text = "Still";
  Steps(2);
  render().Draw(108, 192);
  for (int i = 0; i < 3; ++i) {
    ui().SetScreen(108, 192);
    Steps(1);
    EXPECT_FALSE(render().DrawIfChanged(108, 192)) << "step " << i;
  }
  t->SetText("Moved");
  Steps(1);
  EXPECT_TRUE(render().DrawIfChanged(108, 192));
}

std::shared_ptr<SkeletonData> OnePartSkeleton(std::shared_ptr<Sprite> part, Vec2 offset) {
  auto data = std::make_shared<SkeletonData>();
  data->bones.push_back({"root"});
  data->slots.push_back({"part", 0, "part", Color::White()});
  auto skin = std::make_shared<Skin>("default");
  Attachment a;
  a.sprite = std::move(part);
  a.offset = offset;
  skin->SetAttachment(0, "part", a);
  data->skins.push_back(skin);
  return data;
}

TEST_F(UiDrawTest, SkeletonsDrawInTheWorldsOrderAndOnCanvases) {
  // World: a red floor under the skeleton, a blue card over it; the skeleton's part is green,
  // one unit to the right of its object.
  Square("floor", {1, 0, 0, 1}, {0, 0, 0}, 6)->sortingOrder = 0;
  Square("card", {0, 0, 1, 1}, {2, 0, 0}, 1)->sortingOrder = 2;
  auto* cat = Make("cat")->AddComponent<SkeletonAnimation>();
  cat->skeletonData = OnePartSkeleton(Solid({0, 1, 0, 1}, 200, 200), {1, 0});
  cat->transform().SetPosition({1, 0, 0});
  Steps(1);
  auto* skin = cat->gameObject().GetComponent<SkeletonRenderer>();
  ASSERT_NE(skin, nullptr) << "a world skeleton brings its renderer";
  skin->sortingOrder = 1;
  Picture img = Shoot();
  EXPECT_TRUE(Near(At(img, 1.2f, 0.7f), kGreen)) << "the skeleton is over the floor";
  EXPECT_TRUE(Near(At(img, 2.2f, 0.2f), kBlue)) << "and under the card";
  EXPECT_TRUE(Near(At(img, 0.5f, 0.5f), kRed));
  skin->sortingOrder = 3;
  img = Shoot();
  EXPECT_TRUE(Near(At(img, 2.2f, 0.2f), kGreen));

  // On a canvas: 100 canvas units a skeleton unit, around the rectangle's pivot.
  GameObject* canvas = MakeCanvas("ui", 0);
  auto* rt = Rect("puppet", canvas, {-300, -500}, {100, 100});
  rt->gameObject().AddComponent<SkeletonGraphic>()->skeletonData =
      OnePartSkeleton(Solid({0, 0, 1, 1}, 100, 100), {1, 0});
  img = Shoot();
  EXPECT_TRUE(Near(AtCanvas(img, {-200, -500}), kBlue));
  EXPECT_TRUE(Near(AtCanvas(img, {-300, -500}), kBlack));
}

}  // namespace
}  // namespace oj
