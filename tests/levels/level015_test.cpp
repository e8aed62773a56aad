// The blender level: the switch waits for the orange, the lid and the plug; the jug waits for
// the blend to end, the lid to come off and the plug to come out; the straw waits for juice.
#include <gtest/gtest.h>

#include "game/levels/level015/level15_blender.h"
#include "game/levels/level015/level15_blender_switch.h"
#include "game/levels/level015/level15_lid.h"
#include "game/levels/level015/level15_plug.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

// The level's movers and anchors where the scene has them, without the pictures.
constexpr const char* kTable = R"(
name: table
children:
  - name: orange
    at: [-3.2, -3]
    BoxCollider2D: {size: [1.2, 1.2]}
    TouchSpriteRenderer: {}
    Level15_Orange: {touch: ., lid: lid, trfDrop: jug/orange-spot, offsetDrop: [0.4, 0.8], IsMoveBegin: true,
                     IsDeactive: true, EventDone: [{call: jug/orange-in.SetActive, arg: true}]}
  - name: switch
    at: [1.16, -0.7]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    Level15_BlenderSwitch: {touch: ., touchOrange: orange, trfSwtichOnOff: [switch/on, switch/off], plug: plug,
                            blender: jug, lid: lid, blendingDuration: 1.5}
    children: [{name: on, active: false}, {name: off}]
  - name: jug
    at: [1.16, 1.84]
    BoxCollider2D: {size: [2.2, 2.8]}
    TouchSpriteRenderer: {enabled: false}
    Level15_Blender: {touch: ., trfDrop: glass/pour-spot, offsetDrop: [-0.4, 0.6], blenderSwitch: switch, lid: lid,
                      plug: plug, trfOrange: jug/orange-in, trfWaterOrangeAnim: jug/blend, trfWaterOrange: jug/juice,
                      trfWaterOrangeAnim2: stream, trfWaterOrangeCup: glass/juice}
    children:
      - {name: orange-spot, at: [-0.1, -0.14]}
      - {name: orange-in, active: false}
      - {name: blend, active: false}
      - {name: juice, active: false}
  - {name: lid-spot, at: [1.16, 3.5]}
  - name: lid
    at: [3.9, -1.5]
    BoxCollider2D: {size: [2.3, 1]}
    TouchSpriteRenderer: {}
    Level15_Lid: {touch: ., trfDrop: lid-spot}
  - name: glass
    at: [-0.4, -0.9]
    children:
      - {name: pour-spot, at: [0.4, 2.1]}
      - {name: straw-spot, at: [0, 0.8]}
      - {name: straw-in, active: false}
      - {name: juice, active: false}
  - {name: stream, active: false}
  - name: socket
    at: [4.3, 2.7]
    children: [{name: anchor, at: [0, 0.4]}, {name: plug-in, active: false}]
  - name: plug
    at: [2.5, -3.2]
    BoxCollider2D: {size: [1, 1.4]}
    TouchSpriteRenderer: {}
    Level15_Plug: {touch: ., trfDrop: socket/anchor, offsetDrop: [0, -0.4], trfPlug: socket/plug-in,
                   blenderSwitch: switch}
  - name: straw
    at: [4.1, -4.6]
    BoxCollider2D: {size: [1.3, 2]}
    TouchSpriteRenderer: {}
    Level15_Straw: {touch: ., render: straw/held, trfDrop: glass/straw-spot, offsetDrop: [0.3, 0],
                    trfOrange: glass/juice, trfStraw: glass/straw-in}
    children: [{name: held, active: false, SpriteRenderer: {}}]
)";

// Each test loads its own table and works it with taps and drags at fixed points, then reads the
// movers' flags, their places and which pictures are shown. The steps share that one table, so
// many rely on the state the step before them left.
class Level015 : public test::KitTest {
 protected:
  // Must run first in a test: orange and straw are null until it has looked them up. These two go
  // through Count because they are the ones the tests ask Reported about; lid, plug, switch and
  // jug are judged by their state.
  GameObject& LoadTable() {
    GameObject& root = Load(kTable);
    orange = Get<ItemGame>(root, "orange");
    straw = Get<ItemGame>(root, "straw");
    Count(orange);
    Count(straw);
    return root;
  }
  // The trailing Get is the switch's own running state, not the fixture's component lookup.
  bool On(GameObject& root) { return Get<Level15_BlenderSwitch>(root, "switch")->Get(); }
  // Reads the touch component's flag, which is separate from being shown: the jug is active from
  // the start, but the table has its touch disabled.
  bool Enabled(GameObject& root, const std::string& path) { return Get<TouchSpriteRenderer>(root, path)->enabled(); }

  // The jug's box is 2.8 high around y 1.84, so it ends at 3.24, while the lid's box, 1 high on
  // lid-spot at y 3.5, begins at 3.0. A press at kJugTop, y 3.3, therefore meets the closed lid
  // and not the jug, and a press at kJug meets the jug even with the lid on.
  static constexpr Vec2 kOrange{-3.2f, -3}, kJug{1.16f, 1.84f}, kJugTop{1.16f, 3.3f}, kLid{3.9f, -1.5f};
  // kSocket is also where the inserted plug is grabbed again: the anchor lies at 2.7 + 0.4 = 3.1,
  // and the plug's offsetDrop of -0.4 leads back to 2.7.
  static constexpr Vec2 kSwitch{1.16f, -0.7f}, kSocket{4.3f, 2.7f}, kPlug{2.5f, -3.2f}, kGlass{-0.4f, -0.9f};
  static constexpr Vec2 kStraw{4.1f, -4.6f}, kTowel{2.5f, -3.2f};

  ItemGame* orange = nullptr;
  ItemGame* straw = nullptr;
};

TEST_F(Level015, TheSwitchWaitsForOrangeLidAndPlug) {
  GameObject& root = LoadTable();
  // The refused taps remove one cause at a time: here orange, lid and plug are all missing, at the
  // second tap lid and plug, at the third just the plug.
  Tap(kSwitch);
  EXPECT_FALSE(On(root)) << "empty jug";

  Drag(kLid, kJugTop);
  EXPECT_TRUE(Get<Level15_Lid>(root, "lid")->IsClose);
  Drag(kOrange, kJug);
  EXPECT_FALSE(Reported(orange)) << "the lid is shut: the orange bounces off";
  Seconds(0.5f);
  EXPECT_NEAR(At(root, "orange").x, kOrange.x, 1e-3f) << "and goes back to the bowl";

  Drag(kJugTop, {-3, 5});  // lifting the closed lid opens it, wherever it is let go
  Seconds(0.5f);
  EXPECT_FALSE(Get<Level15_Lid>(root, "lid")->IsClose);
  EXPECT_NEAR(At(root, "lid").x, kLid.x, 1e-3f);

  Drag(kOrange, kJug);
  EXPECT_TRUE(Reported(orange));
  // This picture is switched on by the orange's EventDone entry in the table, so the check covers
  // that wiring too.
  EXPECT_TRUE(Shown(root, "jug/orange-in"));
  Tap(kSwitch);
  EXPECT_FALSE(On(root)) << "lid open";
  Drag(kLid, kJugTop);
  Tap(kSwitch);
  EXPECT_FALSE(On(root)) << "plug out";
  Drag(kPlug, kSocket);
  EXPECT_TRUE(Shown(root, "socket/plug-in"));
  Tap(kSwitch);
  EXPECT_TRUE(On(root));
  EXPECT_TRUE(Shown(root, "jug/blend"));
  EXPECT_FALSE(Shown(root, "jug/orange-in"));
}

TEST_F(Level015, TheJugPoursOnlyOnceFreeAndTheStrawOnlyIntoJuice) {
  GameObject& root = LoadTable();
  Drag(kOrange, kJug);
  Drag(kLid, kJugTop);
  Drag(kPlug, kSocket);
  Drag(kStraw, kGlass);
  EXPECT_FALSE(Reported(straw)) << "no juice yet";
  EXPECT_FALSE(Shown(root, "straw/held"));
  Tap(kSwitch);
  // The second press must not stop the blend: with blendingDuration 1.5 it is still on after 1.0 s
  // and off after 1.0 + 0.6 = 1.6 s.
  Tap(kSwitch);
  Seconds(1.0f);
  EXPECT_TRUE(On(root)) << "the blade runs on after the second press";
  Seconds(0.6f);
  EXPECT_FALSE(On(root));
  EXPECT_TRUE(Shown(root, "jug/juice"));
  EXPECT_FALSE(Enabled(root, "switch"));
  ASSERT_TRUE(Enabled(root, "jug"));

  Drag(kJug, kGlass);
  Seconds(0.5f);
  EXPECT_NEAR(At(root, "jug").y, kJug.y, 1e-3f) << "plug in and lid on: the jug stays on its base";
  // A refused pour has to leave the touch on, or the later tries could not pick the jug up.
  EXPECT_TRUE(Enabled(root, "jug"));
  Drag(kJugTop, kTowel);  // lid off
  Drag(kJug, kGlass);
  Seconds(0.5f);
  EXPECT_NEAR(At(root, "jug").y, kJug.y, 1e-3f) << "still plugged in";

  Drag(kSocket, kTowel);  // unplugged; the plug stays where it is let go
  EXPECT_FALSE(Shown(root, "socket/plug-in"));
  EXPECT_NEAR(At(root, "plug").y, kTowel.y, 0.1f);
  Drag(kJug, kGlass);
  // An accepted pour takes the jug's touch away at the release and then runs on time: the stream
  // shows at 0.3 s, and by 0.3 + 0.6 = 0.9 s it is gone, the glass has its juice and the jug is
  // back on its base.
  EXPECT_FALSE(Enabled(root, "jug"));
  Seconds(0.3f);
  EXPECT_TRUE(Shown(root, "stream"));
  Seconds(0.6f);
  EXPECT_FALSE(Shown(root, "stream"));
  EXPECT_TRUE(Shown(root, "glass/juice"));
  EXPECT_NEAR(At(root, "jug").x, 1.16f, 1e-3f);
  EXPECT_NEAR(At(root, "jug").y, 1.84f, 1e-3f);

  // The same drag was refused earlier; the difference is that glass/juice, the straw's trfOrange,
  // is now active.
  Drag(kStraw, kGlass);
  EXPECT_TRUE(Reported(straw));
  EXPECT_TRUE(Shown(root, "glass/straw-in"));
}

TEST_F(Level015, PullingThePlugEndsTheBlendAtOnce) {
  GameObject& root = LoadTable();
  Drag(kOrange, kJug);
  Drag(kLid, kJugTop);
  Drag(kPlug, kSocket);
  Tap(kSwitch);
  ASSERT_TRUE(On(root));
  // Pressed but not yet released, so the checks below show that grabbing the plug ends the blend,
  // without waiting for the drop or the 1.5 s. The end state matches a blend that ran its time:
  // juice shown, jug free, switch off.
  Press(kSocket);
  EXPECT_FALSE(On(root));
  EXPECT_TRUE(Shown(root, "jug/juice"));
  EXPECT_FALSE(Shown(root, "jug/blend"));
  EXPECT_TRUE(Enabled(root, "jug"));
  EXPECT_FALSE(Enabled(root, "switch"));
  Release(kTowel);
}

}  // namespace
}  // namespace oj
