// The kitchen phases: washing time that adds up across dips, a dirty apple refused on its
// plate, a board that takes one fruit at a time, and a knife that cuts only a loaded board.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/levels/level035/level35_all_phase.h"
#include "game/levels/level035/level35_knife.h"
#include "game/levels/level035/level35_phase2_dao.h"
#include "game/levels/level035/level35_phase3_dao.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

class Level035 : public KitTest {
 protected:
  // Phase 2 in the middle with its water at (0, 0) and the plate at (4, -4); phase 3 waiting
  // with the board at (0, 4) and two fruits.
  GameObject& Kitchen() {
    GameObject& root = Load(R"(
name: root
children:
  - name: phases
    Level35_AllPhase: {trfPhase1: p1, trfPhase2: p2, trfPhase3: p3, trfPhase4: p4, touchPhase2: [p2/apple]}
  - {name: p1, at: [14.5, 0]}
  - name: p2
    children:
      - {name: water, at: [0, 0]}
      - {name: plate, at: [4, -4]}
      - name: apple
        at: [-4, -4]
        BoxCollider2D: {size: [1, 1]}
        TouchSpriteRenderer: {}
        SpriteRenderer: {}
        Level35_Phase2_Dao: {touch: ., render: ., renderDirty: p2/apple/mud, renderLeef: p2/apple/leaf, trfWater: p2/water,
                             trfDrop: p2/plate, Level35: phases, posDrop: [4, -3.8, 0]}
        children:
          - {name: mud, SpriteRenderer: {}}
          - {name: leaf, SpriteRenderer: {}}
  - name: p3
    at: [-14.5, 0]
    children:
      - {name: board, at: [0, 4]}
      - name: chop
        Level35_Knife: {touch: p3/chop/knife}
        children: [{name: knife, at: [4, 6], BoxCollider2D: {size: [1, 1]}, TouchSpriteRenderer: {}}]
      - name: apple
        at: [-4, 2]
        BoxCollider2D: {size: [1, 1]}
        TouchSpriteRenderer: {}
        Level35_Phase3_Dao: {touch: ., trfDrop: p3/board, Knife: p3/chop, trfActive: [p3/piece]}
      - name: pear
        at: [-4, 6]
        BoxCollider2D: {size: [1, 1]}
        TouchSpriteRenderer: {}
        Level35_Phase3_Dao: {touch: ., trfDrop: p3/board, Knife: p3/chop}
      - {name: piece, active: false}
  - {name: p4, at: [-29, 0]}
)");
    apple = Find(root, "p2/apple")->GetComponent<Level35_Phase2_Dao>();
    knife = Find(root, "p3/chop")->GetComponent<Level35_Knife>();
    return root;
  }
  Level35_Phase2_Dao* apple = nullptr;
  Level35_Knife* knife = nullptr;
};

// Washing time spent adds up over several dips; a dirty apple is refused on the plate and
// stays where it was let go; a clean one settles there and brings the next phase in.
TEST_F(Level035, WashingAddsUpAndOnlyACleanAppleGoesOnThePlate) {
  GameObject& root = Kitchen();
  Press({-4, -4});
  MoveTo({0, 0}, 30);  // about 0.4 s of it in the water
  MoveTo({-4, -4}, 30);
  Release({-4, -4});
  const float left = apple->TimeWater;
  EXPECT_LT(left, 0.75f);
  EXPECT_GT(left, 0.3f);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(apple->TimeWater, left);  // out of the water nothing is washed
  Drag({-4, -4}, {4, -4});
  EXPECT_FALSE(apple->Action);
  EXPECT_TRUE(Find(root, "p2/apple")->GetComponent<TouchSpriteRenderer>()->enabled());
  EXPECT_NEAR(At(root, "p2/apple").x, 4, 0.1f);  // let go beside the plate, it stays there
  Seconds(1.0f);
  EXPECT_NEAR(Find(root, "p2")->transform().position().x, 0, 1e-3f);
  Drag({4, -4}, {0, 0}, 60);
  EXPECT_TRUE(apple->Action);
  EXPECT_EQ(Find(root, "p2/water/mud")->transform().parent(), &Find(root, "p2/water")->transform());
  Drag({0, 0}, {4, -4});
  EXPECT_FALSE(Find(root, "p2/apple")->GetComponent<TouchSpriteRenderer>()->enabled());
  Seconds(1.1f);
  EXPECT_NEAR(Find(root, "p3")->transform().position().x, 0, 1e-3f);
  EXPECT_NEAR(Find(root, "p2")->transform().position().x, Level35_AllPhase::kAwayX, 1e-3f);
  EXPECT_FALSE(Shown(root, "p2"));
}

// The board takes one fruit at a time: a second one goes back home. A tap on the knife does
// nothing until a fruit lies on the board that the knife knows.
TEST_F(Level035, BoardTakesOneFruitAndTheKnifeCutsOnlyALoadedBoard) {
  GameObject& root = Kitchen();
  Find(root, "phases")
      ->GetComponent<Level35_AllPhase>()
      ->EndPhase2(Find(root, "p2/apple")->GetComponent<TouchSpriteRenderer>());
  Seconds(1.1f);
  Tap({4, 6});
  EXPECT_TRUE(knife->CanPlaced);
  Drag({-4, 2}, {0.5f, 4.5f});
  EXPECT_TRUE(knife->CanCut);
  EXPECT_FALSE(knife->CanPlaced);
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "p3/apple").x, 0, 1e-3f);
  Drag({-4, 6}, {1, 4});
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "p3/pear").x, -4, 1e-3f);  // the board was taken
  EXPECT_NEAR(At(root, "p3/pear").y, 6, 1e-3f);
  Tap({4, 6});
  EXPECT_TRUE(knife->CanCut);  // the knife does not know the apple yet
  knife->SetCut(Find(root, "p3/apple")->GetComponent<Level35_Phase3_Dao>());
  Tap({4, 6});
  EXPECT_FALSE(knife->CanCut);
  knife->OnSlice();
  EXPECT_TRUE(Shown(root, "p3/piece"));
  EXPECT_FALSE(Shown(root, "p3/apple"));
  knife->ResetKnife();
  Drag({-4, 6}, {0.5f, 4.5f});
  EXPECT_TRUE(knife->CanCut);
}

}  // namespace
}  // namespace oj::test
