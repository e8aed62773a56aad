// The checkpoint painter: brushes take turns over a grid of checkpoints, and an eraser clears
// the previous brush's paint.
#include "game/kit/item/item_game.h"
#include "game/kit/paint/level_painter_controller.h"
#include "game/shell/pooling_manager.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

class PainterTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Make("pools")->AddComponent<PoolingManager>();
  }
  // A row of checkpoints 0.5 apart from (-1, 0), a paint brush, then an eraser of its paint.
  GameObject& Fence(int checkpoints, float reach = 0.3f) {
    std::string cps, list;
    for (int i = 0; i < checkpoints; ++i) {
      std::string n = "cp" + std::to_string(i);
      cps += "      - {name: " + n + ", at: [" + std::to_string(-1 + 0.5f * static_cast<float>(i)) +
             ", 0], PainterCheckPoint: {}}\n";
      list += std::string(i ? ", " : "") + "fence/" + n;
    }
    return Load(R"(
name: root
children:
  - {name: mask, at: [30, 30]}  # the paint template, out of sight
  - name: fence
    ItemGame: {}
    Level_PainterController:
      listCheckPoints: [)" +
                list + R"(]
      listItemPainter: [fence/brush, fence/eraser]
      minDistanceToNearestCheckPoint: )" +
                std::to_string(reach) + R"(
      OnFinishedPaint: [fence.ActiveNextPainter]
    children:
)" + cps + R"(
      - name: brush
        at: [0, -5]
        BoxCollider2D: {size: [1, 1]}
        TouchSpriteRenderer: {}
        DragDropPainter: {touch: fence/brush}
        Level_ItemPaintHandler: {touch: fence/brush, objMaskPrefab: mask}
      - name: eraser
        at: [0, -5]
        BoxCollider2D: {size: [1, 1]}
        TouchSpriteRenderer: {}
        DragDropPainter: {touch: fence/eraser}
        Level_ItemPaintHandler: {touch: fence/eraser, previousPainter: fence/brush, removeMaskOfPreviousPainter: true}
)");
  }
  Level_ItemPaintHandler* Brush(GameObject& root, const char* p) {
    return Find(root, p)->GetComponent<Level_ItemPaintHandler>();
  }
  int ShownMasks(Level_ItemPaintHandler* b) {
    int n = 0;
    for (auto& m : b->listMasks)
      if (m && m->activeSelf()) ++n;
    return n;
  }
  // Holds the brush and sweeps it along the row; the brush trails the finger by 0.9 a frame.
  void Sweep(float fromX, float toX) {
    Press({0, -5});
    MoveTo({fromX, 0}, 30);
    for (float x = fromX; x <= toX + 0.001f; x += 0.1f) MoveTo({x, 0}, 2);
    Release({toX, 0});
  }
};

TEST_F(PainterTest, BrushesTakeTurnsAndTheLastRoundCompletesTheTask) {
  GameObject& root = Fence(5);
  auto* task = Find(root, "fence")->GetComponent<ItemGame>();
  Count(task);
  auto* brush = Brush(root, "fence/brush");
  EXPECT_TRUE(Shown(root, "fence/brush"));
  EXPECT_FALSE(Shown(root, "fence/eraser")) << "only the active brush is shown";

  Sweep(-1, 1);
  EXPECT_EQ(ShownMasks(brush), 5) << "a mask at each explored checkpoint";
  EXPECT_TRUE(console().Contains("Finished paint!"));
  EXPECT_FALSE(Shown(root, "fence/brush"));
  EXPECT_TRUE(Shown(root, "fence/eraser")) << "the wired event handed over";
  EXPECT_FALSE(Reported(task));

  Sweep(-1, 1);
  EXPECT_TRUE(Reported(task)) << "one round over both brushes";
}

TEST_F(PainterTest, OneCheckpointIsExploredPerDragEventTheEarlierFirst) {
  GameObject& root = Fence(3, 0.5f);  // checkpoints at x -1, -0.5 and 0
  auto* cp0 = Find(root, "fence/cp0")->GetComponent<PainterCheckPoint>();
  auto* cp1 = Find(root, "fence/cp1")->GetComponent<PainterCheckPoint>();
  Press({0, -5});
  MoveTo({-0.75f, 3}, 30);  // well above the row
  EXPECT_FALSE(cp0->IsExplored() || cp1->IsExplored());
  MoveTo({-0.75f, 0}, 1);  // the head comes within reach of both
  EXPECT_TRUE(cp0->IsExplored());
  EXPECT_FALSE(cp1->IsExplored());
  Steps(1);
  EXPECT_TRUE(cp1->IsExplored());
  Release({-0.75f, 0});
  Seconds(0.1f);
  MoveTo({-0.75f, 1}, 1);  // not held: a drag explores nothing
  EXPECT_EQ(Brush(root, "fence/brush")->listMasks.size(), 2u);
}

TEST_F(PainterTest, TheEraserKeepsClearingWhereItHasAlreadyHiddenPaint) {
  // A fine grid: nine checkpoints 0.5 apart, all within the eraser's 2-unit reach of several
  // masks. Passing over already hidden masks, every explored checkpoint hides one more.
  GameObject& root = Fence(9);
  auto* brush = Brush(root, "fence/brush");
  Sweep(-1, 3);
  ASSERT_EQ(ShownMasks(brush), 9);
  Sweep(-1, 3);
  EXPECT_EQ(ShownMasks(brush), 0) << "the eraser's pass leaves no paint standing";
}

}  // namespace
}  // namespace oj::test
