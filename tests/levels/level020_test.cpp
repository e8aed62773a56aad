// The garden-care level: its chores are done in order, each tool used out of turn is a wrong
// move, and the tap stays shut while a sprig is still being cut or waiting.
#include <gtest/gtest.h>

#include "engine/scratch/scratch_layer.h"
#include "game/kit/item/item_game.h"
#include "game/levels/level020/level20_scissors.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

// Worms on the left, the sprigs at the top, the tap and the nozzle below; the nozzle's parent
// is the root at the origin.
constexpr const char* kGarden = R"(
name: root
children:
  - name: worms
    children:
      - name: w1
        at: [-4, 2]
        BoxCollider2D: {size: [1, 1]}
        TouchSpriteRenderer: {}
        Level20_Worm: {touch: ., anim: worms/w1/anim}
        children: [{name: anim, SpineAnim: {}}]
      - name: w2
        at: [-4, 0]
        BoxCollider2D: {size: [1, 1]}
        TouchSpriteRenderer: {}
        Level20_Worm: {touch: ., anim: worms/w2/anim}
        children: [{name: anim, SpineAnim: {}}]
  - {name: s1, at: [0, 5]}
  - {name: s2, at: [0.5, 5.2]}
  - {name: snip, active: false}
  - {name: leaves, active: false}
  - name: scissors
    at: [0, -2]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    Level20_Scissors:
      touch: .
      trfCenter: scissors/center
      trfScissor: scissors/picture
      trfScissorAnim: snip
      trfLeaf: leaves
      trfBrushs: [s1, s2]
      touchRequirment: [worms/w1, worms/w2]
    children: [{name: picture}, {name: center}]
  - {name: plant, at: [3, 4], ScratchLayer: {mode: Restore, IsAction: false}, ScratchProgress: {}}
  - {name: water, active: false}
  - name: tap
    at: [-3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    Level20_Voinuoc: {touch: ., touchScissors: scissors, trfWater: water, scratchCard: plant}
  - name: nozzle
    at: [3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    Level20_Water: {touch: ., scratchCard: plant, eraseProgress: plant, trfScrath: plant}
  - name: ball
    at: [4, -2]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    Level20_ReduceLive: {touch: .}
)";

class Level020 : public KitTest {
 protected:
  GameObject& Garden() {
    GameObject& root = Load(kGarden);
    for (const char* path : {"worms/w1", "worms/w2", "scissors", "tap", "nozzle"}) Count(Get<ItemGame>(root, path));
    return root;
  }
  static bool TouchOn(GameObject& root, const std::string& path) {
    return Get<TouchSpriteRenderer>(root, path)->enabled();
  }
  // A fast stroke that lets go while still moving.
  void Flick(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(from + (to - from) * 0.5f);
    input().InjectPointer(platform::EventKind::PointerMove, Screen(to));
    input().InjectPointer(platform::EventKind::PointerUp, Screen(to));
    Steps(1);
  }
};

// A worm let go slowly wriggles back and stays; a flick sends it off and counts it.
TEST_F(Level020, AWormCountsOnlyWhenFlicked) {
  GameObject& root = Garden();
  auto* worm = Get<ItemGame>(root, "worms/w1");
  Drag({-4, 2}, {-2, 2});
  Seconds(0.5f);
  EXPECT_FALSE(Reported(worm));
  EXPECT_TRUE(TouchOn(root, "worms/w1"));
  EXPECT_NEAR(At(root, "worms/w1").x, -4.0f, 0.01f);
  Flick({-4, 2}, {-1, 2});
  EXPECT_TRUE(Reported(worm));
  EXPECT_FALSE(TouchOn(root, "worms/w1"));
}

// Every tool before its turn is a wrong move, the ball on every release; the gate stays shut.
TEST_F(Level020, ToolsOutOfTurnAreWrongMoves) {
  GameObject& root = Garden();
  Drag({0, -2}, {0, 5});  // scissors with the worms still on
  EXPECT_EQ(wrongMoves, 1);
  EXPECT_TRUE(Shown(root, "s1"));
  Tap({-3, -5});  // tap before the sprigs are cut
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_FALSE(Get<ScratchLayer>(root, "plant")->IsAction);
  Drag({3, -5}, {3, 3});  // hose before the tap
  EXPECT_EQ(wrongMoves, 3);
  for (int i = 0; i < 2; ++i) {
    Drag({4, -2}, {0, 0});
    Seconds(0.3f);  // back home
  }
  EXPECT_EQ(wrongMoves, 5);
  EXPECT_NEAR(At(root, "ball").x, 4.0f, 0.01f);
}

// The scissors' touch is off through each one-second cut; the tap still refuses until the last
// sprig has gone, then opens the plant's gate for good.
TEST_F(Level020, TheTapWaitsForTheLastSprig) {
  GameObject& root = Garden();
  Flick({-4, 2}, {-1, 2});
  Flick({-4, 0}, {-1, 0});
  Seconds(1.2f);
  Drag({0, -2}, {0.2f, 5.1f});  // both sprigs within reach: the first listed goes
  EXPECT_FALSE(TouchOn(root, "scissors"));
  Seconds(0.5f);
  EXPECT_TRUE(Shown(root, "s1"));
  Tap({-3, -5});
  EXPECT_EQ(wrongMoves, 1);
  Seconds(0.7f);
  EXPECT_FALSE(Shown(root, "s1"));
  EXPECT_TRUE(Shown(root, "s2"));
  Tap({-3, -5});
  EXPECT_EQ(wrongMoves, 2);
  Drag({0, -2}, {0.5f, 5.2f});
  EXPECT_TRUE(Reported(Get<ItemGame>(root, "scissors")));
  Tap({-3, -5});
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_TRUE(Reported(Get<ItemGame>(root, "tap")));
  EXPECT_TRUE(Shown(root, "water"));
  auto* plant = Get<ScratchLayer>(root, "plant");
  EXPECT_TRUE(plant->IsAction);
  Drag({3, -5}, {3, 3});  // a release of the hose leaves the gate open
  EXPECT_TRUE(plant->IsAction);
  EXPECT_EQ(wrongMoves, 2);
}

}  // namespace
}  // namespace oj::test
