#include <gtest/gtest.h>

#include <string>

#include "game/kit/drag/drag_drop_any_target.h"
#include "game/kit/drag/drag_drop_normal.h"
#include "game/kit/drop/transform_target_drop.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

class DragTest : public test::KitTest {};

// The drop boxes grow from the pivots towards +x and +y, bounds included; the target's box is
// raised to 1 on each side and stretched by offsetDrop.
TEST_F(DragTest, ReleaseTestsTheTwoBoxesFromTheirPivots) {
  struct Case {
    Vec2 item, target, sizeDrop, offsetDrop;
    bool placed;
  };
  const Case cases[] = {
      {{0, 0}, {1, 1}, {1, 1}, {0, 0}, true},        // corners touch
      {{0, 0}, {1.01f, 0}, {1, 1}, {0, 0}, false},   // a hair beyond the item's far edge
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, true},  // a small target still tests as 1 x 1
      {{0.5f, 0.5f}, {0, 0}, {1, 1}, {-0.5f, -0.5f}, true},
      {{0.6f, 0}, {0, 0}, {1, 1}, {-0.5f, -0.5f}, false},
      {{-1, 0}, {0, 0}, {1, 1}, {0, 0}, true},  // the item's own box reaches the target's near edge
      {{-1.01f, 0}, {0, 0}, {1, 1}, {0, 0}, false},
  };
  for (const Case& c : cases) {
    auto v = [](Vec2 p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]"; };
    GameObject& root = Load("name: t\nchildren:\n  - {name: target, at: " + v(c.target) +
                            "}\n  - name: item\n    BoxCollider2D: {size: [1, 1]}\n    TouchSpriteRenderer: {}\n"
                            "    DragDropNormal: {touch: ., trfDrop: target, sizeDrop: " +
                            v(c.sizeDrop) + ", offsetDrop: " + v(c.offsetDrop) + "}\n");
    Place(root, "item", c.item);
    Get<DragDropNormal>(root, "item")->OnUp();
    EXPECT_EQ(!Get<TouchSpriteRenderer>(root, "item")->enabled(), c.placed)
        << "item " << v(c.item) << " target " << v(c.target) << " offset " << v(c.offsetDrop);
    engine().Destroy(&root);
    Steps(1);
  }
}

TEST_F(DragTest, FailedDropWithoutMoveHomeStaysWhereItWasDropped) {
  GameObject& root = Load(R"(
name: t
children:
  - {name: target, at: [3, 3]}
  - name: item
    turn: 30
    SpriteRenderer: {sortingOrder: 4}
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragDropNormal: {touch: ., render: ., trfDrop: target, IsChangeLayer: true, LayerFasle: 7}
)");
  auto* item = Get<DragDropNormal>(root, "item");
  item->OnDown();
  Place(root, "item", {-2, -2});
  item->OnUp();
  Steps(30);
  Transform& t = root.Find("item")->transform();
  EXPECT_NEAR(t.position().x, -2, 1e-4);
  EXPECT_NEAR(t.position().y, -2, 1e-4);
  EXPECT_NEAR(ZDegrees(t.rotation()), 30, 0.01);
  EXPECT_NEAR(t.localScale().x, 1, 1e-4);
  EXPECT_EQ(root.Find("item")->GetComponent<SpriteRenderer>()->sortingOrder, 7);
  EXPECT_TRUE(Get<TouchSpriteRenderer>(root, "item")->enabled());
}

// Each pick-up lands nearer the camera than the last, whichever item it is.
// A drag item on its own collider drops input while play is frozen; a release it drops after
// its press went through is taken when play goes on, so it lands instead of staying lifted.
TEST_F(DragTest, APointerItemLetGoUnderAFreezeLandsWhenPlayGoesOn) {
  auto* manager = Make("levels")->AddComponent<LevelManager>();
  GameObject& root = Load(R"(
name: t
children:
  - {name: slot, at: [2, 0], TransformTargetDrop: {}}
  - name: block
    BoxCollider2D: {size: [1, 1]}
    DragDropNormalTarget_H: {correctForms: [slot], col: block, distance: 0.5}
)");
  auto* block = Get<CountedItem>(root, "block");
  Count(block);
  Press({0, 0});
  MoveTo({2, 0}, 40);
  manager->PendingGame = true;
  Release({2, 0});
  Steps(20);
  EXPECT_FALSE(Reported(block));
  EXPECT_GT(root.Find("block")->transform().localScale().x, 1.05f) << "still lifted while frozen";
  manager->PendingGame = false;
  Seconds(0.3f);
  EXPECT_TRUE(Reported(block)) << "the held release placed it";
  EXPECT_NEAR(root.Find("block")->transform().localScale().x, 1, 1e-3);
  EXPECT_TRUE(Get<TransformTargetDrop>(root, "slot")->HasItem());
}

TEST_F(DragTest, LastLiftedItemStaysInFront) {
  GameObject& root = Load(R"(
name: t
children:
  - {name: a, BoxCollider2D: {}, TouchSpriteRenderer: {}, DragDropNormal: {touch: .}}
  - {name: b, BoxCollider2D: {}, TouchSpriteRenderer: {}, DragDropNormal: {touch: .}}
)");
  Make("level")->AddComponent<LevelControl>();  // wakes with the drag depth at -1
  Get<DragDropNormal>(root, "a")->OnDown();
  Get<DragDropNormal>(root, "b")->OnDown();
  EXPECT_NEAR(root.Find("a")->transform().position().z, -1.0f, 1e-5);
  EXPECT_NEAR(root.Find("b")->transform().position().z, -1.01f, 1e-5);
  Get<DragDropNormal>(root, "a")->OnDown();
  EXPECT_NEAR(root.Find("a")->transform().position().z, -1.02f, 1e-5);
}

// The slot test of the stand-alone items uses squares of the x sizes only.
TEST_F(DragTest, AnyTargetSquareTestIgnoresHeights) {
  struct Case {
    float slotY;
    bool accepted;
  };
  for (const Case& c : {Case{0.9f, true}, Case{-1.9f, true}, Case{1.1f, false}, Case{-2.1f, false}}) {
    // Touch size (1, 3) and sizeDrop (2, 0.5): the heights play no part.
    EXPECT_EQ(DragDropAnyTarget::SquareOverlaps({0, 0}, 1, {0, c.slotY}, 2), c.accepted) << "slot y " << c.slotY;
  }
}

TEST_F(DragTest, AnyTargetTakesTheFirstFreeSlotInListOrder) {
  GameObject& root = Load(R"(
name: t
children:
  - {name: first, TransformTargetDrop: {}}
  - {name: second, TransformTargetDrop: {}}
  - name: items
    children:
      - name: a
        BoxCollider2D: {}
        TouchSpriteRenderer: {}
        DragDropAnyTarget: {touch: ., listTransTargetDrops: [first, second], listLocalPosDrops: [[-2, 0], [2, 0]]}
      - name: b
        BoxCollider2D: {}
        TouchSpriteRenderer: {}
        DragDropAnyTarget: {touch: ., listTransTargetDrops: [first, second], listLocalPosDrops: [[-2, 0], [2, 0]]}
)");
  Place(root, "items/a", {0.2f, 0.1f});
  Release(root, "items/a");
  EXPECT_TRUE(Get<TransformTargetDrop>(root, "first")->HasItem());
  EXPECT_FALSE(Get<TransformTargetDrop>(root, "second")->HasItem());
  Place(root, "items/b", {0.2f, 0.1f});
  Release(root, "items/b");
  EXPECT_TRUE(Get<TransformTargetDrop>(root, "second")->HasItem());
  Steps(20);
  EXPECT_NEAR(root.Find("items/a")->transform().position().x, -2, 1e-4);
  EXPECT_NEAR(root.Find("items/b")->transform().position().x, 2, 1e-4);
}

// A release out of reach of every free slot jumps home at once; a taken slot is passed over
// even when it is the nearer one.
TEST_F(DragTest, MultiTargetTakesOnlyFreeSlotsWithinReach) {
  GameObject& root = Load(R"(
name: t
children:
  - {name: near, at: [0, 0], TransformTargetDrop: {}}
  - {name: far, at: [3, 0], TransformTargetDrop: {}}
  - name: items
    children:
      - name: a
        at: [-4, -4]
        BoxCollider2D: {}
        TouchSpriteRenderer: {}
        DragDropItemMultiTarget: {touch: ., correctForms: [near, far], distance: 1}
      - name: b
        at: [4, -4]
        BoxCollider2D: {}
        TouchSpriteRenderer: {}
        DragDropItemMultiTarget: {touch: ., correctForms: [near, far], distance: 1}
)");
  Place(root, "items/a", {0, 1.1f});  // 0.1 beyond reach of the near slot
  Release(root, "items/a");
  EXPECT_NEAR(root.Find("items/a")->transform().position().x, -4, 1e-5);
  EXPECT_NEAR(root.Find("items/a")->transform().position().y, -4, 1e-5);
  EXPECT_TRUE(Get<TouchSpriteRenderer>(root, "items/a")->enabled());

  Place(root, "items/a", {0.3f, 0.4f});
  Release(root, "items/a");
  EXPECT_TRUE(Get<TransformTargetDrop>(root, "near")->HasItem());
  EXPECT_NEAR(root.Find("items/a")->transform().position().x, 0, 1e-5);

  Place(root, "items/b", {0.9f, 0});  // nearer the taken slot, within reach of neither free one
  Release(root, "items/b");
  EXPECT_FALSE(Get<TransformTargetDrop>(root, "far")->HasItem());
  Place(root, "items/b", {2.2f, 0});
  Release(root, "items/b");
  EXPECT_TRUE(Get<TransformTargetDrop>(root, "far")->HasItem());
}

}  // namespace
}  // namespace oj
