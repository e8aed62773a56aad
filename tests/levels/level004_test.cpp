// The chopping level: one food on the board at a time, a knife that cuts only what lies there,
// and dressing taps that count only in their turn.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/animator.h"
#include "game/levels/level004/level4_knife.h"
#include "game/levels/level004/level4_phase3.h"
#include "game/levels/level004/level4_tomato.h"
#include "game/levels/level004/touch_item_by_order_level4.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

// Describes a chopping counter and a dressing sequence in one scene, which the tests drive by
// raising touch events and placing foods directly. A food released on its own drop spot loads the
// knife, which then refuses other foods and may cut. Pressing the knife hides the food, plays the
// chop, shows the objects in the food's trfOnDone and at last frees the board. Dressing taps go
// through the shared order list, where a tap counts only if its item is next. The knife's flags
// change at once, but animation and movement need steps before they can be checked.
constexpr const char* kCounter = R"(
name: counter
children:
  - name: chop
    Animator: {controller: knife-animator}
    Level4_Knife: {touch: chop/knife, anim: .}
    AudioSource: {playOnAwake: false}
    children:
      - {name: knife, BoxCollider2D: {size: [2, 1]}, TouchSpriteRenderer: {}}
  - {name: spot-a, at: [-3, 4]}
  - {name: spot-b, at: [0, 4]}
  - name: foods
    children:
      - name: tomato
        at: [-3, 0]
        BoxCollider2D: {size: [1, 1]}
        TouchSpriteRenderer: {}
        Level4_Tomato: {touch: ., knife: chop, trfDrop: spot-a, localPositionDrop: [-3, 4, 0], IsMoveBegin: true,
                        rotate: 10, trfOnDone: [cut]}
      - name: cucumber
        at: [0, 0]
        BoxCollider2D: {size: [1, 1]}
        TouchSpriteRenderer: {}
        Level4_Tomato: {touch: ., knife: chop, trfDrop: spot-b, localPositionDrop: [0, 4, 0], IsMoveBegin: true}
  - name: cut
    active: false
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    TouchItemByOrderLevel4_Normal:
      touch: .
      level4_Phase3: order
      trfMoves: [p1, p2, p3]
      trfHides: [h1, h2, h3]
      posEnds: [0, -1, -2]
  - {name: h1}
  - {name: h2}
  - {name: h3}
  - {name: p1, active: false}
  - {name: p2, active: false}
  - {name: p3, active: false}
  - name: other
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    TouchItemByOrderLevel4_Normal: {touch: ., level4_Phase3: order, trfMoves: [], trfHides: [], posEnds: []}
  - name: order
    Level4_Phase3: {order: [cut, cut, cut, other]}
)";

class Level004 : public test::KitTest {
 protected:
  // The scene is inline text, yet it is loaded with the level's source folder because it names an
  // asset, knife-animator, that the text does not define. One step runs before the root is handed
  // out.
  GameObject& LoadCounter() {
    const std::filesystem::path folder = std::filesystem::path(OJ_SOURCE_DIR) / "game/levels/level004";
    GameObject& root = LoadObject(engine().activeScene(), ParseYaml(kCounter, "counter.yaml"), folder);
    Steps(1);
    return root;
  }
  // Raises the touch's event directly, so no pointer position or collider plays a part. It also
  // hides the fixture's Press that takes a position; in these tests a press names an object by its
  // path.
  static void Press(GameObject& root, const std::string& path) {
    Get<TouchSpriteRenderer>(root, path)->eventOnMouseDown.Raise();
  }
};

TEST_F(Level004, TheBoardTakesOneFoodAtATime) {
  GameObject& root = LoadCounter();
  auto* knife = Get<Level4_Knife>(root, "chop");
  Place(root, "foods/tomato", {-3, 4});
  Release(root, "foods/tomato");
  EXPECT_FALSE(knife->CanPlaced);
  EXPECT_TRUE(knife->CanCut);
  EXPECT_FALSE(Get<TouchSpriteRenderer>(root, "foods/tomato")->enabled());

  // The cucumber is put exactly on its own spot, so the only reason left to refuse it is that the
  // board is taken.
  Place(root, "foods/cucumber", {0, 4});
  Release(root, "foods/cucumber");
  EXPECT_TRUE(Get<TouchSpriteRenderer>(root, "foods/cucumber")->enabled()) << "a second food is a miss";
  EXPECT_EQ(knife->tomato.get(), Get<Level4_Tomato>(root, "foods/tomato"));
  // The way home takes time, so its position is read only after these steps.
  Steps(20);
  EXPECT_NEAR(root.Find("foods/cucumber")->transform().position().y, 0, 1e-3) << "and goes home";
}

TEST_F(Level004, TheKnifeCutsOnlyALoadedBoardAndOnce) {
  GameObject& root = LoadCounter();
  auto* knife = Get<Level4_Knife>(root, "chop");
  // Pressing with an empty board comes first: the animator must still be at rest two steps later,
  // which shows that the press started no chop.
  Press(root, "chop/knife");
  Steps(2);
  EXPECT_TRUE(knife->anim->IsInState("rest")) << "nothing on the board";

  Place(root, "foods/tomato", {-3, 4});
  Release(root, "foods/tomato");
  Press(root, "chop/knife");
  // The food disappears and CanCut drops within the press itself, before a step has run. The
  // animator's state is read only after two more steps.
  EXPECT_FALSE(root.Find("foods/tomato")->activeSelf());
  EXPECT_FALSE(knife->CanCut);
  Steps(2);
  EXPECT_TRUE(knife->anim->IsInState("tomato"));
  Press(root, "chop/knife");  // busy: ignored
  Steps(30);                  // the first chop cuts it through
  EXPECT_TRUE(root.Find("cut")->activeSelf());
  // The cut pieces are out but the knife is still moving, so the board stays closed. Being cut
  // through and being free again are two separate moments.
  EXPECT_FALSE(knife->CanPlaced);
  Steps(40);  // the knife is back: the board is free again
  EXPECT_TRUE(knife->CanPlaced);
  EXPECT_FALSE(knife->CanCut);
  EXPECT_TRUE(knife->anim->IsInState("rest"));
}

TEST_F(Level004, DressingCountsOnlyInTurn) {
  GameObject& root = LoadCounter();
  auto* order = Get<Level4_Phase3>(root, "order");
  // In play the chop brings this object out through trfOnDone. Here it is activated by hand, so
  // the dressing is tested without the knife.
  root.Find("cut")->SetActive(true);
  Steps(1);

  Press(root, "other");  // out of turn: nothing changes
  // The list starts as cut, cut, cut, other. A refused tap must leave all four entries and keep
  // the item's touch on, or it could not be tapped when its turn comes.
  EXPECT_EQ(order->order.size(), 4u);
  EXPECT_TRUE(Get<TouchSpriteRenderer>(root, "other")->enabled());

  Press(root, "cut");
  EXPECT_TRUE(root.Find("p1")->activeSelf());
  EXPECT_FALSE(root.Find("h1")->activeSelf());
  Steps(13);  // a piece ending at 0 falls from 2 in 0.2 s
  EXPECT_NEAR(root.Find("p1")->transform().position().y, 0, 1e-3);
  // Each tap uses the next entry of trfMoves and trfHides, so the second works on p2 and h2 and
  // the third on p3 and h3. The touch must stay on until the third.
  Press(root, "cut");
  EXPECT_TRUE(Get<TouchSpriteRenderer>(root, "cut")->enabled());
  Press(root, "cut");
  EXPECT_FALSE(Get<TouchSpriteRenderer>(root, "cut")->enabled()) << "done on its third tap";
  EXPECT_FALSE(root.Find("h3")->activeSelf());
  // Three counted taps removed the three `cut` entries, which leaves `other` as the next in turn.
  EXPECT_EQ(order->order.size(), 1u);
}

}  // namespace
}  // namespace oj
