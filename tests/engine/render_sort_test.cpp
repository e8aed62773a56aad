/*
 * Checks that the computed draw order agrees with what reaches the screen. The first test overlaps
 * a red and a blue square and puts each pair through both the comparison functions and a rendered
 * centre pixel. The second reads the renderer's own list, checking its order and that an inactive
 * object is left out.
 */
#include <algorithm>

#include "engine/render/draw_order.h"
#include "tests/support/render_fixture.h"

namespace oj {
namespace {

class RenderSortTest : public test::RenderTest {};

TEST_F(RenderSortTest, LayerThenOrderThenZDecideWhatIsOnTop) {
  struct Case {
    const char* what;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    bool aOnTop;
  };
  const Case cases[] = {
      {"later layer wins over order", "Item", -5, 0, "Default", 50, 0, true},
      {"higher order in one layer", "Default", 3, 0, "Default", 2, 0, true},
      {"order wins over z", "Default", 1, 5, "Default", 0, -5, true},
      {"smaller z in front at equal order", "Default", 0, -1, "Default", 0, 0, true},
      {"larger z behind", "Front", 0, 2, "Front", 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* a = Square("a", {1, 0, 0, 1}, {0, 0, c.zA});
    auto* b = Square("b", {0, 0, 1, 1}, {0, 0, c.zB});
    a->sortingLayerName = c.layerA;
    a->sortingOrder = c.orderA;
    b->sortingLayerName = c.layerB;
    b->sortingOrder = c.orderB;
    // Drawn first means covered: b before a leaves a on top. In the first case a has order -5
    // against 50, yet its later layer wins.
    EXPECT_EQ(DrawnBefore(*b, *a), c.aOnTop);
    EXPECT_EQ(CompareDrawOrder(*a, *b), -CompareDrawOrder(*b, *a));
    Rgba8 p = At(Shoot(), 0, 0);
    EXPECT_EQ(p.r > 200, c.aOnTop) << int(p.r) << "," << int(p.b);
    EXPECT_EQ(p.b > 200, !c.aOnTop);
    engine().Destroy(&a->gameObject());
    engine().Destroy(&b->gameObject());
    Steps(1);
  }
}

TEST_F(RenderSortTest, DrawOrderListsRunningRenderersBackToFront) {
  // Made front first, so creation order alone would give the reverse of the expected list.
  auto* front = Square("front", {1, 1, 1, 1}, {0, 0, 0});
  auto* back = Square("back", {1, 1, 1, 1}, {0, 0, 0});
  auto* hidden = Square("hidden", {1, 1, 1, 1}, {0, 0, 0});
  front->sortingOrder = 2;
  back->sortingOrder = 1;
  hidden->gameObject().SetActive(false);
  auto order = render().DrawOrder();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], back);
  EXPECT_EQ(order[1], front);
}

}  // namespace
}  // namespace oj
