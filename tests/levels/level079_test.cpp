// The camp washing: the bag slides in a second after the start and hands out a piece a tap,
// which flies to the rest pose stored with it; a tap stops any slide where the bag stands; the
// last piece sends the bag away and later taps do nothing. A lifted piece goes into the first
// free slot of its list that it is over; a miss leaves it where it was dropped.
#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/common/level71_target_drop_h.h"
#include "game/levels/common/level71_track_fill_h.h"
#include "game/levels/level079/level79_bag_h.h"
#include "game/levels/level079/level79_drag_drop_one_to_many_target_h.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

// Two pieces waiting in the bag, placed in the scene away from their stored rest poses, and two
// slots they share.
constexpr const char* kCamp = R"(
name: root
children:
  - {name: first, at: [2, 3], SpriteRenderer: {}, Level71_TargetDrop_H: {}}
  - {name: second, at: [-2, 3], SpriteRenderer: {}, Level71_TargetDrop_H: {}}
  - name: clothes
    children:
      - name: shirt
        at: [7, 7]
        SpriteRenderer: {enabled: false, sortingOrder: 9}
        BoxCollider2D: {size: [1, 2.4], offset: [0, -0.6], enabled: false}
        Level79_DragDropOneToManyTarget_H: {render: ., level71_TrackFill_H: washing, dropTargets: [first, second],
                                            distanceX: 0.5, distanceY: 0.5, LayerDrag: 20, LayerDrop: 3,
                                            posBegin: [-2, -3, 0], rotateBegin: 350, resetLayerDrop: 5}
      - name: sock
        at: [7, 7]
        SpriteRenderer: {enabled: false, sortingOrder: 9}
        BoxCollider2D: {size: [1, 2.4], offset: [0, -0.6], enabled: false}
        Level79_DragDropOneToManyTarget_H: {render: ., level71_TrackFill_H: washing, dropTargets: [first, second],
                                            distanceX: 0.5, distanceY: 0.5, LayerDrag: 20, LayerDrop: 3,
                                            posBegin: [2, -3, 0], rotateBegin: 20, resetLayerDrop: 6}
  - name: bag
    at: [-14.5, -6]
    BoxCollider2D: {size: [3, 2]}
    Level79_Bag_H: {trfCenter: bag/mouth, trfObjects: clothes, trfCloths: [clothes/shirt, clothes/sock]}
    children: [{name: mouth, at: [0, 1]}]
  - {name: washing, Level71_TrackFill_H: {itemGames: [clothes/shirt, clothes/sock], vfx: lights}}
  - {name: lights}
)";

class Level079 : public test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    root = &Load(kCamp);
  }
  float BagX() { return At(*root, "bag").x; }
  bool Drawn(const char* path) { return Get<SpriteRenderer>(*root, path)->enabled(); }
  bool Touchable(const char* path) { return Get<BoxCollider2D>(*root, path)->enabled(); }
  float Turn(const char* path) { return Find(*root, path)->transform().eulerAngles().z; }
  // Lifts the piece at `from` and lets it go with the finger at `finger` (the piece a unit above).
  void Lift(Vec2 from, Vec2 finger) {
    Press(from);
    MoveTo(finger, 30);
    Release(finger);
    Steps(15);
  }

  GameObject* root = nullptr;
};

TEST_F(Level079, TheBagSlidesInAndHandsOutAPieceATapThenGoes) {
  Seconds(0.8f);
  EXPECT_FLOAT_EQ(BagX(), -14.5f) << "it waits a second";
  Seconds(1.5f);
  EXPECT_NEAR(BagX(), 0, 0.01f);
  EXPECT_FALSE(Drawn("clothes/shirt"));
  EXPECT_FALSE(Touchable("clothes/shirt"));

  Tap({0, -6});
  Steps(2);
  EXPECT_TRUE(Drawn("clothes/shirt"));
  EXPECT_TRUE(Touchable("clothes/shirt"));
  EXPECT_FALSE(Drawn("clothes/sock"));
  Seconds(0.6f);
  // Its stored rest pose, not where the scene placed it.
  EXPECT_NEAR(At(*root, "clothes/shirt").x, -2, 0.01f);
  EXPECT_NEAR(At(*root, "clothes/shirt").y, -3, 0.01f);
  EXPECT_NEAR(Turn("clothes/shirt"), 350, 0.1f);
  EXPECT_EQ(Get<SpriteRenderer>(*root, "clothes/shirt")->sortingOrder, 5);
  EXPECT_NEAR(BagX(), 0, 0.01f) << "a tap on the resting bag only pulses it";

  Tap({0, -6});
  Seconds(1.2f);
  EXPECT_TRUE(Drawn("clothes/sock"));
  EXPECT_NEAR(At(*root, "clothes/sock").x, 2, 0.01f);
  EXPECT_NEAR(BagX(), 14.5f, 0.01f) << "empty, it slides away";
  EXPECT_NEAR(Find(*root, "bag")->transform().localScale().x, 1, 0.01f);
}

TEST_F(Level079, ATapWhileTheBagSlidesInStopsItWhereItStands) {
  Seconds(1.2f);
  const float x = BagX();
  ASSERT_GT(x, -14.5f);
  ASSERT_LT(x, -1.0f);
  Tap({x, -6});
  Seconds(2.0f);
  EXPECT_NEAR(BagX(), x, 0.3f) << "the slide is killed, not completed";
  EXPECT_TRUE(Drawn("clothes/shirt"));
  EXPECT_NEAR(At(*root, "clothes/shirt").x, -2, 0.01f) << "the piece still flies to its rest pose";
}

TEST_F(Level079, TapsOnTheEmptyBagDoNothing) {
  Seconds(2.3f);
  Tap({0, -6});
  Tap({0, -6});
  Steps(1);
  const float x = BagX();
  Tap({x, -6});
  Seconds(1.5f);
  EXPECT_NEAR(BagX(), 14.5f, 0.01f) << "the slide-out goes on";
}

TEST_F(Level079, APieceGoesToTheFirstFreeSlotAndAMissStaysWhereDropped) {
  Seconds(2.3f);
  Tap({0, -6});
  Seconds(0.6f);
  // A miss: the piece turns back to its stored angle and its order, and stays where let go.
  Lift({-2, -3.5f}, {0, 0});
  EXPECT_NEAR(At(*root, "clothes/shirt").x, 0, 0.02f);
  EXPECT_NEAR(At(*root, "clothes/shirt").y, 1, 0.02f);
  EXPECT_NEAR(Turn("clothes/shirt"), 350, 0.1f);
  EXPECT_EQ(Get<SpriteRenderer>(*root, "clothes/shirt")->sortingOrder, 5);

  Lift({0, 0.5f}, {2, 2});
  EXPECT_FALSE(Shown(*root, "clothes/shirt"));
  EXPECT_TRUE(Drawn("first"));
  EXPECT_FALSE(Drawn("second"));
  EXPECT_FALSE(Shown(*root, "lights"));

  Tap({0, -6});
  Seconds(0.6f);
  Lift({2, -3.5f}, {2, 2});
  EXPECT_TRUE(Shown(*root, "clothes/sock")) << "the first slot is taken: a miss";
  Lift({2, 2.5f}, {-2, 2});
  EXPECT_TRUE(Drawn("second"));
  EXPECT_TRUE(Shown(*root, "lights")) << "the last piece up";
}

TEST_F(Level079, UpdateReferencesStoresTheRestPoseFromThePlacement) {
  auto* sock = Get<Level79_DragDropOneToManyTarget_H>(*root, "clothes/sock");
  EXPECT_FLOAT_EQ(sock->posBegin.x, 2) << "the start takes nothing";
  Transform& t = Find(*root, "clothes/sock")->transform();
  t.SetLocalPosition({1, 4, 0});
  t.SetLocalEulerAngles({0, 0, -30});
  sock->UpdateReferences();
  EXPECT_FLOAT_EQ(sock->posBegin.x, 1);
  EXPECT_FLOAT_EQ(sock->posBegin.y, 4);
  EXPECT_NEAR(sock->rotateBegin, 330, 0.01f);
  EXPECT_EQ(sock->resetLayerDrop, 9);
}

}  // namespace
}  // namespace oj
