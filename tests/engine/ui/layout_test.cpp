/*
 * Checks where rectangles end up after a layout pass, on screens of several sizes and inside
 * layout groups. A scaler turns a 1080 x 1920 reference into a canvas size and a scale factor,
 * anchors place rectangles on that canvas, and groups then place their children. The tests call
 * Layout() before reading computed rectangles. World bounds have y growing upwards, while
 * ScreenOf() gives y growing downwards, so the expected values switch between the two.
 */
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace oj::test {
namespace {

class UiLayoutTest : public UiTest {};

struct ScreenCase {
  int w, h;
  float match;
  float scale;
  Vec2 canvas;  // canvas size in reference pixels
};

TEST_F(UiLayoutTest, AnchorsPlaceRectanglesOnEveryScreen) {
  // For 720 x 960 the width gives 720 / 1080 = 2/3 and the height 960 / 1920 = 1/2. Halfway
  // between is sqrt(1/3), about 0.577, which makes the canvas about 1247 x 1663 units.
  const ScreenCase cases[] = {
      {540, 960, 0, 0.5f, {1080, 1920}},
      {540, 1200, 0, 0.5f, {1080, 2400}},
      {720, 960, 0, 2.0f / 3, {1080, 1440}},
      {720, 960, 1, 0.5f, {1440, 1920}},
      {720, 960, 0.5f, std::sqrt(2.0f / 3 * 0.5f), {720 / std::sqrt(1.0f / 3), 960 / std::sqrt(1.0f / 3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
    GameObject* canvas = MakeCanvas(c.w, c.h, c.match);
    // A button tied to the bottom middle, a badge in the top-right corner, a panel stretched
    // with a 20-unit margin.
    RectTransform* play = Rect("play", canvas, {0.5f, 0}, {0.5f, 0}, {0, 200}, {360, 140});
    RectTransform* badge = Rect("badge", canvas, {1, 1}, {1, 1}, {-30, -30}, {100, 50}, {1, 1});
    // Between stretched anchors the size is added to the anchor span, so -40 means 40 less than
    // the canvas, 20 on each side with the centred pivot.
    RectTransform* panel = Rect("panel", canvas, {0, 0}, {1, 1}, {0, 0}, {-40, -40});
    ui().Layout();

    EXPECT_NEAR(canvas->GetComponent<CanvasScaler>()->scaleFactor(), c.scale, 1e-4);
    EXPECT_NEAR(canvas->GetComponent<RectTransform>()->rect().width(), c.canvas.x, 0.05);
    EXPECT_NEAR(canvas->GetComponent<RectTransform>()->rect().height(), c.canvas.y, 0.05);

    Vec2 p = ScreenOf(play);
    EXPECT_NEAR(p.x, c.w / 2.0f, 0.01);
    // The offset of 200 is in canvas units and points up from the bottom edge: on 540 x 960 it is
    // 100 pixels, which puts the button at y = 860.
    EXPECT_NEAR(p.y, c.h - 200 * c.scale, 0.01);
    EXPECT_NEAR(play->WorldBounds().width(), 360 * c.scale, 0.01);

    UiRect b = badge->WorldBounds();  // y up
    // The pivot sits in the badge's own top-right corner, so the offset of -30 measures the gap
    // between the corners whatever the badge's size.
    EXPECT_NEAR(b.max().x, c.w - 30 * c.scale, 0.01);
    EXPECT_NEAR(b.max().y, c.h - 30 * c.scale, 0.01);
    EXPECT_NEAR(panel->rect().width(), c.canvas.x - 40, 0.05);
    EXPECT_NEAR(panel->rect().height(), c.canvas.y - 40, 0.05);
    EXPECT_NEAR(panel->WorldBounds().min.x, 20 * c.scale, 0.01);
    // Removes this canvas and runs a frame, so the next screen size starts without it.
    engine().Destroy(canvas);
    Steps(1);
  }
}

TEST_F(UiLayoutTest, CanvasCoversOnlyTheViewportOnScreensOutsideTheAspectRange) {
  GameObject* canvas = MakeCanvas(1000, 960);  // wider than 3:4: bars left and right
  RectTransform* left = Rect("left", canvas, {0, 0.5f}, {0, 0.5f}, {0, 0}, {10, 10}, {0, 0.5f});
  ui().Layout();
  // The view is cut to 3:4 of the height, 720 pixels, which leaves bars of 140 on each side. The
  // scale follows the view and not the screen: 720 / 1080.
  float viewW = 960 * 0.75f;
  EXPECT_NEAR(left->WorldBounds().min.x, (1000 - viewW) / 2, 0.01);
  EXPECT_NEAR(canvas->GetComponent<CanvasScaler>()->scaleFactor(), viewW / 1080, 1e-4);
}

TEST_F(UiLayoutTest, MovesThroughTheTransformBecomeTheAnchoredPosition) {
  GameObject* canvas = MakeCanvas(540, 960);
  RectTransform* card = Rect("card", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 200});
  ui().Layout();
  Vec3 lp = card->transform().localPosition();
  card->transform().SetLocalPosition(lp + Vec3(50, 0, 0));  // as a tween would
  // The layout pass has to take the moved transform as new input: 10 + 50 = 60. If it wrote the
  // old anchored position back, every move made through the transform would be lost.
  ui().Layout();
  EXPECT_NEAR(card->anchoredPosition().x, 60, 1e-4);
  EXPECT_NEAR(card->anchoredPosition().y, 20, 1e-4);
  // The parent grows: the card keeps its anchored position against the new anchor point.
  canvas->GetComponent<CanvasScaler>()->referenceResolution = {540, 960};
  ui().Layout();
  EXPECT_NEAR(card->anchoredPosition().x, 60, 1e-4);
  // With the smaller reference the scale goes from 0.5 to 1, so the same 60 units now lie 60
  // pixels from the centre at 270.
  EXPECT_NEAR(ScreenOf(card).x, 270 + 60, 0.01);

  card->SetAnchoredPosition({0, -100});
  EXPECT_NEAR(ScreenOf(card).y, 480 + 100, 0.01);
  card->SetSizeWithCurrentAnchors(UiAxis::Vertical, 500);
  ui().Layout();
  EXPECT_NEAR(card->rect().height(), 500, 1e-4);
}

TEST_F(UiLayoutTest, LayoutGroupsStackChildrenAndFitTheirContent) {
  GameObject* canvas = MakeCanvas(1080, 1920);
  // Anchored along the whole top edge with no size of its own: the width comes from the canvas,
  // the height is left to the group.
  RectTransform* list = Rect("list", canvas, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  auto* group = list->gameObject().AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 20, 30};
  group->spacing = 5;
  group->fitContent = true;
  group->controlChildWidth = true;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 3; ++i)
    rows.push_back(Rect("row" + std::to_string(i), &list->gameObject(), {}, {}, {}, {50, 100}));
  // An inactive child takes neither a row nor spacing; counted in, it would add 105 to the height.
  Rect("hidden", &list->gameObject(), {}, {}, {}, {50, 100})->gameObject().SetActive(false);
  ui().Layout();
  EXPECT_NEAR(list->rect().height(), 20 + 3 * 100 + 2 * 5 + 30, 1e-3);
  for (int i = 0; i < 3; ++i) {
    UiRect w = rows[i]->WorldBounds();
    // Rows go down from the top padding in steps of 100 + 5, so their tops are at 1900, 1795 and
    // 1690.
    EXPECT_NEAR(w.max().y, 1920 - 20 - i * 105, 1e-3) << i;
    EXPECT_NEAR(w.min.x, 10, 1e-3);
    // The group overrides the rows' own width of 50 with 1080 less 10 of padding on each side.
    EXPECT_NEAR(w.width(), 1060, 1e-3);
  }

  RectTransform* grid = Rect("grid", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 0});
  auto* g = grid->gameObject().AddComponent<GridLayoutGroup>();
  g->cellSize = {400, 300};
  g->spacing = {20, 10};
  g->columns = 2;
  g->fitContent = true;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Rect("c" + std::to_string(i), &grid->gameObject(), {}, {}, {}, {1, 1}));
  ui().Layout();
  // Five cells in two columns need three rows, the last one half empty: 900 + 20 = 920.
  EXPECT_NEAR(grid->rect().height(), 3 * 300 + 2 * 10, 1e-3);
  UiRect gb = grid->WorldBounds();
  // Cell 3 is the second column of the second row, so it is offset by one cell and one gap each
  // way: 400 + 20 across and 300 + 10 down.
  EXPECT_NEAR(cells[3]->WorldBounds().min.x, gb.min.x + 420, 1e-3);
  EXPECT_NEAR(cells[3]->WorldBounds().max().y, gb.max().y - 310, 1e-3);
  EXPECT_NEAR(cells[4]->WorldBounds().width(), 400, 1e-3);
}

}  // namespace
}  // namespace oj::test
