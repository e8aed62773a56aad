// The step kit's continuous tools: sliders, scratch tools, the pouring vessel and the carrier.
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "engine/scratch/scratch_shape.h"
#include "game/kit/step/item_drag_jorv.h"
#include "game/kit/step/item_step.h"
#include "game/kit/step/item_target_box.h"
#include "game/kit/step/progress_water.h"
#include "game/kit/step/water_pour.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

class StepToolsTest : public KitTest {
 protected:
  // Steps `s` (made of `children`) and `t` (empty unless given), so that `s` is not the last.
  GameObject& Steps2(const std::string& s, const std::string& children, const std::string& t = "{}",
                     const std::string& more = "", bool start = true) {
    // The scene is glued together as text, so indentation carries meaning: entries in `children`
    // need six spaces to sit under `s`, and `more` continues `t` at four. Passing `start` as false
    // lets a test alter components before the first frame.
    return Load("name: root\nStepManager: {itemSteps: [s, t]}\nchildren:\n  - name: s\n    ItemStep: " + s +
                    "\n    children:\n" + children + "  - name: t\n    ItemStep: " + t + "\n" + more,
                start);
  }
  using KitTest::Steps;
  ItemStep* StepOf(GameObject& root, const char* p) { return Find(root, p)->GetComponent<ItemStep>(); }
  ItemDrag_Jorv* Tool(GameObject& root, const char* p) { return Find(root, p)->GetComponent<ItemDrag_Jorv>(); }
  // Gives the surface a 2 x 2 outline around its own centre. Call it before running frames, so
  // that the tool's reset works on a surface that already has its shape.
  void Shape(GameObject& root, const char* path) {
    ScratchShape shape;
    shape.min = {-1, -1};
    shape.max = {1, 1};
    Find(root, path)->GetComponent<ScratchLayer>()->SetShape(shape);
  }
  // Back and forth over a 2 x 2 surface at `c`, still holding.
  void Scrub(Vec2 c) {
    // Six rows, from -1 to 1 in steps of 0.4; the extra 0.01 keeps rounding from losing the last
    // one. Each stroke runs 0.3 past both sides, so the edges are covered too. The pointer ends at
    // c + (1.3, 1).
    for (float y = -1.0f; y <= 1.01f; y += 0.4f) {
      MoveTo({c.x - 1.3f, c.y + y}, 3);
      MoveTo({c.x + 1.3f, c.y + y}, 3);
    }
  }
};

TEST_F(StepToolsTest, SliderOnlyRisesAndFinishesPastNinetyPercentWhileHeld) {
  GameObject& root = Steps2("{itemDrop_Jorvs: []}", R"(
      - {name: bottom, at: [0, -4]}
      - {name: top, at: [0, 4]}
      - {name: zip, at: [0, -4], BoxCollider2D: {size: [1, 1]}, SpriteRenderer: {}, ItemDrag_Scroll_Jorv: {itemStep: s, sprRender: s/zip, point_Start: s/bottom, point_End: s/top}}
)");
  auto* step = StepOf(root, "s");
  Count(step);
  Press({0, -4});
  MoveTo({0, 0});
  MoveTo({0, -2});
  EXPECT_NEAR(At(root, "s/zip").y, 0, 1e-4) << "it cannot go back down";
  // The track is 8 units long, from -4 to 4, so y = 0 is 4 / 8 = 0.5. The move down to -2 would be
  // 0.25 and is ignored by the shader value as well as by the position.
  EXPECT_NEAR(root.Find("s/zip")->GetComponent<SpriteRenderer>()->material()->GetFloat("_Process"), 0.5f, 1e-4);
  // 7.5 / 8 = 0.94 of the track, above the 0.9 needed to finish.
  MoveTo({0, 3.5f});
  EXPECT_TRUE(Reported(step)) << "past 90 % it finishes before the release";
  Release({0, 3.5f});
}

TEST_F(StepToolsTest, PullUpRevealFinishesWithinItsRadiusAndRisesExactlyToTheTop) {
  GameObject& root = Steps2("{itemDrop_Jorvs: []}", R"(
      - {name: sheet, SpriteRenderer: {}}
      - {name: low}
      - {name: high}
      - {name: handle, BoxCollider2D: {size: [1, 1]}, ItemDrag_Scroll_Jorv1: {itemStep: s, pointStart: s/low, Target: s/high, spriteMain: s/sheet, Radius: 0.1}}
)",
                            "{}", "", false);
  // An 8-unit sheet: the track runs from -4 to 4, and the handle starts at the bottom.
  root.Find("s/sheet")->GetComponent<SpriteRenderer>()->SetSprite(
      Sprite::Create(std::make_shared<Texture>(10, 400, Color::White()), {0.5f, 0.5f}, 50));
  // 400 pixels at 50 per unit give the 8 units, centred by the pivot. The sprite has to be set
  // before this first frame, since the handle takes its starting place from the sheet's size.
  Steps(1);
  auto* step = StepOf(root, "s");
  Count(step);
  EXPECT_NEAR(At(root, "s/handle").y, -4, 1e-4);
  Press({0, -4});
  MoveTo({0, 3});
  // Radius is compared with a fraction of the track, not with units: 1 / 8 = 0.125 is outside 0.1,
  // while y = 3.5 below leaves 0.5 / 8 = 0.0625 and finishes.
  EXPECT_FALSE(Reported(step)) << "12.5 % of the track from the top";
  MoveTo({0, 1});
  EXPECT_NEAR(At(root, "s/handle").y, 3, 1e-4) << "never below the highest point reached";
  MoveTo({0, 3.5f});
  EXPECT_TRUE(Reported(step));
  Release({0, 3.5f});
  Seconds(0.2f);
  // An exact comparison, so a rise that merely stops close to the top would fail.
  EXPECT_FLOAT_EQ(At(root, "s/handle").y, 4) << "it rises by itself and ends exactly on the top";
}

TEST_F(StepToolsTest, TheWipeMirrorsItselfAndItsOffsetOnTheRightHalf) {
  GameObject& root = Steps2("{itemDrop_Jorvs: [], itemDrag_Jorvs: [s/sponge]}", R"(
      - name: manager
        children:
          - {name: glass, at: [0, 3], ScratchLayer: {offset: [0.5, 0, 0]}, ScratchProgress: {}}
      - {name: sponge, at: [-3, -5], BoxCollider2D: {size: [1, 1]}, ItemDragErea_Jorv: {itemStep: s, scratManager: s/manager, scratchCard: s/manager/glass, eraseProgress: s/manager/glass, IsFlip: true, isDoneDragArr: true}}
)");
  auto* glass = Find(root, "s/manager/glass")->GetComponent<ScratchLayer>();
  Steps(1);
  Press({-3, -5});
  MoveTo({-2, 0}, 2);
  EXPECT_TRUE(glass->inputEnabled) << "dragged in its own step, the surface takes strokes";
  // Crossing x = 0 mirrors the tool. The surface's offset must change sign with it, 0.5 to -0.5,
  // or the strokes would land on the wrong side of the mirrored tool.
  MoveTo({2, 0}, 2);
  EXPECT_FLOAT_EQ(Find(root, "s/sponge")->transform().localScale().x, -1);
  EXPECT_FLOAT_EQ(glass->offset.x, -0.5f);
  // Returning to the left half restores the scale, so the flip follows the current side and does
  // not toggle on each event.
  MoveTo({-1, 0}, 2);
  EXPECT_FLOAT_EQ(Find(root, "s/sponge")->transform().localScale().x, 1);
  MoveTo({2, 0}, 2);
  // Released while still mirrored, so that the release itself has to restore the scale, the offset
  // and the closed input.
  Release({2, 0});
  EXPECT_FLOAT_EQ(Find(root, "s/sponge")->transform().localScale().x, 1) << "unmirrored on release";
  EXPECT_FLOAT_EQ(glass->offset.x, 0.5f);
  EXPECT_FALSE(glass->inputEnabled);
}

TEST_F(StepToolsTest, TheFillFinishesOnReleaseOnceAtMostAFifthIsStillErased) {
  GameObject& root = Steps2("{itemDrop_Jorvs: [], itemDrag_Jorvs: [s/brush]}", R"(
      - name: manager
        children:
          - {name: wall, at: [0, 3], ScratchLayer: {brushSize: 1.5}, ScratchProgress: {}}
      - {name: brush, at: [0, -5], BoxCollider2D: {size: [1, 1]}, ItemDragDraw_Jorv: {itemStep: s, scratManager: s/manager, scratchCard: s/manager/wall, eraseProgress: s/manager/wall}}
)",
                            "{itemDrag_Jorvs: [t/roller]}", R"(    children:
      - name: manager2
        children:
          - {name: floor, at: [0, -2], ScratchLayer: {}, ScratchProgress: {}}
      - {name: roller, at: [4, -7], BoxCollider2D: {size: [1, 1]}, ItemDragDraw_Jorv: {itemStep: t, scratManager: t/manager2, scratchCard: t/manager2/floor, eraseProgress: t/manager2/floor}}
)");
  Shape(root, "s/manager/wall");
  Shape(root, "t/manager2/floor");
  auto* step = StepOf(root, "s");
  Count(step);
  // The reset happens during these frames, and both shapes are already set by then.
  Steps(3);
  auto* wall = Find(root, "s/manager/wall")->GetComponent<ScratchLayer>();
  EXPECT_FLOAT_EQ(wall->ErasedFraction(), 1) << "the reset fills the surface for painting back";

  // A tool of the next step moves but never switches its surface on.
  Press({4, -7});
  MoveTo({0, -2}, 3);
  // The roller is right over its floor here, so only the step check can be keeping the surface
  // closed: the index is still 0 and the roller belongs to the second step.
  EXPECT_FALSE(Find(root, "t/manager2/floor")->GetComponent<ScratchLayer>()->inputEnabled);
  Release({0, -2});

  Press({0, -5});
  Scrub({0, 3});
  // Painting back runs the fraction downwards, from 1 towards 0. A value of 0.2 means four fifths
  // of the wall are covered.
  EXPECT_LE(wall->ErasedFraction(), 0.2f);
  EXPECT_FALSE(Reported(step)) << "only the release finishes it";
  Release({1.3f, 4});
  EXPECT_TRUE(Reported(step));
}

// A jug poured into a glass through the box above it.
constexpr const char* kJug = R"(
      - name: glass
        SpriteRenderer: {}
        ProgressWater: {sprMain: s/glass, wave: s/glass/wave, speed: 0.5, progressEnd: 1}
        children: [{name: wave}]
      - {name: box, at: [0, 2], ItemTargetBox: {size: [2, 2]}}
      - {name: stream1, active: false, SpriteRenderer: {drawMode: Sliced}, WaterPour: {sprWater: s/stream1}}
      - {name: stream2, active: false, SpriteRenderer: {drawMode: Sliced}, WaterPour: {sprWater: s/stream2}}
      - name: jug
        at: [4, -4]
        BoxCollider2D: {size: [1, 1]}
        ItemDrag_Pour: {itemStep: s, Point: s/jug/spout, WaterPours: [s/stream1, s/stream2], progressWater: s/glass, itemTarget: s/box, progressEnd: 0.6}
        children: [{name: spout}]
)";

TEST_F(StepToolsTest, PouringFillsToTheVesselsLevelAndTheDetachedStreamStillFillsForHalfASecond) {
  GameObject& root = Steps2("{itemDrag_Jorvs: [s/jug]}", kJug);
  auto* step = StepOf(root, "s");
  auto* glass = Find(root, "s/glass")->GetComponent<ProgressWater>();
  auto* stream1 = Find(root, "s/stream1")->GetComponent<WaterPour>();
  Count(step);

  // The vessel is held 1 above the finger: its spout is in the box with the finger at (0, 1).
  Press({4, -4});
  MoveTo({0, 1}, 18);  // 0.3 s: the stream is still too short to pour
  EXPECT_EQ(glass->progress, 0);
  MoveTo({0, 1}, 12);  // 0.5 s in: it has been pouring for about 0.1 s
  // Taken while the stream is still pouring, so that what the detached stream adds can be measured
  // alone.
  const float before = glass->progress;
  EXPECT_GT(before, 0);
  MoveTo({4, -4}, 1);  // out of the box: the stream falls away
  EXPECT_TRUE(stream1->isActive);
  // 30 frames are 0.5 s, and at a speed of 0.5 per second that adds 0.25. One frame adds about
  // 0.008, so the tolerance allows for roughly two frames.
  Steps(30);
  const float tail = glass->progress;
  EXPECT_NEAR(tail - before, 0.5f * 0.5f, 0.02f) << "the falling stream fills for 0.5 s more";
  Steps(30);
  // The stream has stopped filling but is still on screen: filling ends after 0.5 s, hiding comes
  // only at 2 s.
  EXPECT_FLOAT_EQ(glass->progress, tail);
  // 30 + 30 + 62 = 122 frames since the stream was detached, just over the 120 that make 2 s.
  Steps(62);
  EXPECT_FALSE(Shown(root, "s/stream1")) << "switched off 2 s after it was detached";

  // Back in: the next stream pours until the glass reaches this jug's level.
  MoveTo({0, 1}, 120);
  EXPECT_TRUE(Reported(step));
  Release({0, 1});
  // 150 frames are longer than a detached stream lives, so any late filling would show as a level
  // above 0.6. The jug's own progressEnd sets that limit, not the glass's progressEnd of 1.
  Steps(150);
  EXPECT_FLOAT_EQ(glass->progress, 0.6f) << "and the level stays exactly there";
}

TEST_F(StepToolsTest, ATargetBoxCountsItsEdges) {
  GameObject& root = Load(R"(
name: root
children:
  - {name: box, at: [1, 1], ItemTargetBox: {size: [2, 4], offset: [1, 0]}}
  - {name: edge, at: [3, 3]}
  - {name: out, at: [3.01, 3]}
)");
  auto* box = Find(root, "box")->GetComponent<ItemTargetBox>();
  // The offset moves the centre to (2, 1), and half the size is (1, 2), so the box spans x 1 to 3
  // and y -1 to 3. The point (3, 3) is its corner, on two edges at once; 3.01 is just outside.
  EXPECT_TRUE(box->IsObjectInBox(Find(root, "edge")->transform()));
  EXPECT_FALSE(box->IsObjectInBox(Find(root, "out")->transform()));
}

// A spoon with three holes for two beans, and a bowl where the beans land.
std::string Spoon(bool finishOnDrag) {
  // The optional line is indented by ten spaces so that it becomes one more key of the carrier
  // component. Three holes for two beans leave h3 empty on purpose.
  return std::string(R"(
      - {name: bowl, at: [0, 4], ItemTargetBox: {size: [2, 2]}}
      - {name: b1, at: [-3, -3], ItemTransport: {}}
      - {name: b2, at: [-3.3, -3], ItemTransport: {}}
      - {name: d1, at: [0, 4], active: false, ItemTransport_Done: {}}
      - {name: d2, at: [0.3, 4], active: false, ItemTransport_Done: {}}
      - name: spoon
        at: [3, -6]
        BoxCollider2D: {size: [1, 1]}
        ItemDrag_Transport_Jorv:
          itemStep: s
          itemTarget: s/bowl
          Point: s/spoon
          Radius: 0.6
          spaceTouch: [0, 0]
          typeTransports: [{Hole: s/spoon/h1}, {Hole: s/spoon/h2}, {Hole: s/spoon/h3}]
          itemTransports: [s/b1, s/b2]
          itemTransport_Dones: [s/d1, s/d2])") +
         (finishOnDrag ? "\n          isEventMouseDrag: true" : "") + R"(
        children: [{name: h1}, {name: h2}, {name: h3}]
)";
}

TEST_F(StepToolsTest, TheCarrierFillsItsHolesInOrderDeliversOnePerDragAndFinishesOnRelease) {
  GameObject& root = Steps2("{itemDrag_Jorvs: [s/spoon]}", Spoon(false));
  auto* step = StepOf(root, "s");
  Count(step);
  Press({3, -6});
  // A single event picks up both beans: b1 is right at the spoon's point and b2 is 0.3 away, both
  // within the Radius of 0.6. Delivery below is slower, one bean per event.
  MoveTo({-3, -3}, 1);
  // A carried bean becomes a child of its hole, which is why it is looked up under h1.
  EXPECT_NE(Find(root, "s/spoon/h1/b1"), nullptr) << "taken in hole order";
  EXPECT_NE(Find(root, "s/spoon/h2/b2"), nullptr);
  MoveTo({0, 4}, 1);
  EXPECT_TRUE(Shown(root, "s/d1"));
  EXPECT_FALSE(Shown(root, "s/d2")) << "one delivery per drag event";
  // The pointer does not change place, yet this still counts as a drag event and delivers the
  // second bean.
  MoveTo({0, 4}, 1);
  EXPECT_TRUE(Shown(root, "s/d2"));
  Steps(5);
  EXPECT_FALSE(Reported(step)) << "without isEventMouseDrag only the release finishes it";
  // The third hole never carried anything: finishing must pass it over.
  Release({0, 4});
  EXPECT_TRUE(Reported(step));
}

TEST_F(StepToolsTest, ACarrierFinishedMidDragGoesHomeInsteadOfFollowingTheFinger) {
  GameObject& root = Steps2("{itemDrag_Jorvs: [s/spoon]}", Spoon(true));
  auto* step = StepOf(root, "s");
  Count(step);
  Press({3, -6});
  MoveTo({-3, -3}, 1);
  // Two frames held over the bowl give two drag events and so two deliveries; the second empties
  // the spoon and finishes the step with the pointer still down.
  MoveTo({0, 4}, 2);
  EXPECT_TRUE(Reported(step));
  // The finger is still down and moves on for 40 frames. The finished spoon must ignore it, or the
  // drag would keep pulling it away from its way home.
  MoveTo({2, 2}, 40);
  EXPECT_NEAR(At(root, "s/spoon").x, 3, 0.01) << "home, not under the finger";
  EXPECT_NEAR(At(root, "s/spoon").y, -6, 0.01);
  Release({2, 2});
}

}  // namespace
}  // namespace oj::test
