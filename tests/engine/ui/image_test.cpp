/*
 * Builds images on a 1080 x 1920 canvas, asks the UI for its draw list and checks the triangles,
 * texture coordinates, colours and clips that come back. After changing an image, a test builds
 * the list again and reads the new one. Vertex positions are screen pixels with y growing
 * downwards, so the canvas centre is (540, 960) and a smaller y is higher up. The last test also
 * casts rays, to show that hits follow the same masks and canvas order as the drawing.
 */
#include <algorithm>
#include <set>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace oj::test {
namespace {

class UiImageTest : public UiTest {
 protected:
  // A 1080 x 1920 screen, so canvas units are screen pixels.
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas(1080, 1920);
  }
  // The result points into the caller's list, so that list must be a named variable, and assigning
  // a rebuilt list to it ends the old reference. Call this again after a rebuild.
  const UiDrawItem& Only(const UiDrawList& list) {
    EXPECT_EQ(list.items.size(), 1u);
    return list.items.front();
  }
  // Adds up half the cross product of two edges for each triangle. The absolute value makes
  // winding irrelevant; overlapping triangles would count twice and push the sum above the visible
  // area.
  static float Area(const UiDrawItem& item) {
    float a = 0;
    for (size_t i = 0; i + 2 < item.vertices.size(); i += 3) {
      Vec2 p = item.vertices[i].position, q = item.vertices[i + 1].position, r = item.vertices[i + 2].position;
      a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
  }
  GameObject* canvas = nullptr;
};

TEST_F(UiImageTest, SlicedKeepsBordersAndShrinksThemWhenTheRectIsSmaller) {
  Image* img = Box("panel", canvas, {0, 0}, {300, 200});
  // The borders read left 20, bottom 10, right 30, top 40, as the expected columns and rows below
  // show.
  img->sprite = MakeSprite({100, 100}, {20, 10, 30, 40});
  img->type = ImageType::Sliced;
  UiDrawList list = ui().BuildDrawList();
  const UiDrawItem& item = Only(list);
  // Three columns by three rows give nine quads, each of two triangles with six vertices.
  ASSERT_EQ(item.vertices.size(), 9u * 6);
  // The sets drop equal values, so what remains is the grid lines. This needs neighbouring quads
  // to share exactly the same float on a common edge; a rounding difference would show up as an
  // extra line.
  std::set<float> xs, ys, us;
  for (auto& v : item.vertices) {
    xs.insert(v.position.x);
    ys.insert(v.position.y);
    us.insert(v.uv.x);
  }
  float left = 540 - 150, top = 960 - 100;
  EXPECT_EQ(xs, (std::set<float>{left, left + 20, left + 300 - 30, left + 300}));
  EXPECT_EQ(ys, (std::set<float>{top, top + 40, top + 200 - 10, top + 200}));
  std::vector<float> u(us.begin(), us.end());
  ASSERT_EQ(u.size(), 4u);
  // The texture cuts come from the sprite, not from the drawn size: 20 / 100 = 0.2 on the left and
  // 1 - 30 / 100 = 0.7 on the right.
  EXPECT_NEAR(u[1], 0.2f, 1e-6);
  EXPECT_NEAR(u[2], 0.7f, 1e-6);

  // 25 wide against borders of 50: both side borders shrink by half, the middle column goes.
  img->rectTransform()->size = {25, 200};
  // Assigning here invalidates the earlier item reference, so the new item is fetched below.
  list = ui().BuildDrawList();
  const UiDrawItem& small = Only(list);
  EXPECT_EQ(small.vertices.size(), 6u * 6);
  xs.clear();
  for (auto& v : small.vertices) xs.insert(v.position.x);
  // The factor is 25 / 50 = 0.5, so the left border becomes 10 and the right one 15. They meet in
  // a single line, which leaves two columns of three rows.
  EXPECT_EQ(xs, (std::set<float>{540 - 12.5f, 540 - 12.5f + 10, 540 + 12.5f}));
}

TEST_F(UiImageTest, FillShowsItsShareOfTheRectangle) {
  Image* img = Box("bar", canvas, {0, 0}, {400, 200});
  img->type = ImageType::Filled;
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
  };
  // The eighth from the right is the telling case. It must cover 400 * 200 / 8 = 10000, which is
  // half of a 200 x 100 quadrant cut along its diagonal. A true 45 degree ray would cover 15000,
  // so the sweep has to be stretched with the rectangle.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.25f},  {FillMethod::Horizontal, FillOrigin::Right, 0.6f},
      {FillMethod::Vertical, FillOrigin::Bottom, 0.5f},   {FillMethod::Radial360, FillOrigin::Top, 0.25f},
      {FillMethod::Radial360, FillOrigin::Bottom, 0.5f},  {FillMethod::Radial360, FillOrigin::Left, 0.75f},
      {FillMethod::Radial360, FillOrigin::Right, 0.125f}, {FillMethod::Radial360, FillOrigin::Right, 1.0f},
      {FillMethod::Horizontal, FillOrigin::Left, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.method) << " " << EnumName(c.origin) << " " << c.amount);
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->SetFillAmount(c.amount);
    UiDrawList list = ui().BuildDrawList();
    // An empty fill yields no draw item at all, so Only() must not be reached.
    if (c.amount == 0) {
      EXPECT_TRUE(list.items.empty());
      continue;
    }
    EXPECT_NEAR(Area(Only(list)), 400 * 200 * c.amount, 1.0);
  }
  // Horizontal from the right: the quad and its texture span are the right-hand share.
  img->fillMethod = FillMethod::Horizontal;
  img->fillOrigin = FillOrigin::Right;
  img->SetFillAmount(0.25f);
  UiDrawList list = ui().BuildDrawList();
  const UiDrawItem& item = Only(list);
  float minX = 1e9f, minU = 1e9f;
  for (auto& v : item.vertices) minX = std::min(minX, v.position.x), minU = std::min(minU, v.uv.x);
  EXPECT_FLOAT_EQ(minX, 540 + 200 - 100);
  // With no sprite set the texture runs from 0 to 1 across the full width, so the right-hand
  // quarter starts at 0.75.
  EXPECT_FLOAT_EQ(minU, 0.75f);
  // A quarter sweep from the top, clockwise, covers the top-right quadrant only.
  img->fillMethod = FillMethod::Radial360;
  img->fillOrigin = FillOrigin::Top;
  // The amount is still 0.25 from the horizontal check above.
  list = ui().BuildDrawList();
  for (auto& v : Only(list).vertices) {
    EXPECT_GE(v.position.x, 540 - 0.01f);
    EXPECT_LE(v.position.y, 960 + 0.01f);
  }
}

TEST_F(UiImageTest, PreserveAspectFitsTheSpriteInsideItsRectangle) {
  Image* img = Box("thumb", canvas, {0, 0}, {400, 400});
  img->sprite = MakeSprite({200, 100});
  img->preserveAspect = true;
  UiDrawList list = ui().BuildDrawList();
  const UiDrawItem& item = Only(list);
  float minY = 1e9f, maxY = -1e9f;
  for (auto& v : item.vertices) minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
  // The sprite is twice as wide as it is high, so the width limits it: scale 400 / 200 = 2, giving
  // 400 x 200 in the 400 x 400 rectangle.
  EXPECT_FLOAT_EQ(maxY - minY, 200);
  img->SetNativeSize();
  // The rectangle is read after a layout pass, which applies the sprite's own 200 x 100 as its
  // size.
  ui().Layout();
  EXPECT_EQ(img->rectTransform()->rect().size, Vec2(200, 100));
}

TEST_F(UiImageTest, GroupsFadeMasksClipAndCanvasesDrawByOrder) {
  Image* back = Box("back", canvas, {0, 0}, {1080, 1920});
  Image* card = Box("card", canvas, {0, 0}, {400, 400});
  card->color = {1, 1, 1, 0.8f};
  auto* group = card->gameObject().AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  UiDrawList list = ui().BuildDrawList();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[0].source, back);  // earlier siblings draw first
  // The image's own alpha and the group's multiply: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(list.items[1].vertices[0].color.a, 0.4f);

  // A mask clips its children: one inside, one wholly outside (culled).
  auto* maskRect = Rect("viewport", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  // The viewport has no image of its own, so it adds a clip but no draw item. The three items are
  // the back, the card and the inner child.
  maskRect->gameObject().AddComponent<RectMask2D>();
  Image* inside = Box("in", &maskRect->gameObject(), {50, 0}, {200, 100});
  Box("out", &maskRect->gameObject(), {0, 500}, {100, 100});
  list = ui().BuildDrawList();
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[2].source, inside);
  ASSERT_TRUE(list.items[2].clip.has_value());
  // The clip is the mask's 200 x 200 rectangle around (540, 960), not its overlap with the child,
  // which spans x from 490 to 690.
  EXPECT_EQ(*list.items[2].clip, (UiRect{{440, 860}, {200, 200}}));
  EXPECT_EQ(ui().RaycastTop({660, 960}), &canvas->transform().Find("card")->gameObject());  // clipped part misses
  EXPECT_EQ(ui().RaycastTop({600, 960}), &inside->gameObject());

  // A second root canvas with a higher order draws over the first and takes hits first.
  GameObject* overlay = MakeCanvas(1080, 1920, 0, 5);
  Image* veil = Box("veil", overlay, {0, 0}, {1080, 1920});
  list = ui().BuildDrawList();
  EXPECT_EQ(list.items.back().source, veil);
  EXPECT_EQ(ui().RaycastTop({100, 100}), &veil->gameObject());
  // The point (100, 100) lies outside the card, so once the veil is at the bottom the back image
  // is the first to be hit.
  overlay->GetComponent<Canvas>()->SetSortOrder(-1);
  EXPECT_EQ(ui().BuildDrawList().items.front().source, veil);
  EXPECT_EQ(ui().RaycastTop({100, 100}), &back->gameObject());
}

}  // namespace
}  // namespace oj::test
