// The balloon pump: pushes of the handle blow the balloon on it up, an overshoot is trimmed to
// full on the next drag event and only a full balloon comes off, which puts up the next; a
// balloon goes to the first free place of its own colour in reach, and anywhere else it floats
// up to its ceiling and can be caught again.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/kit/item/item_game.h"
#include "game/levels/level073/level73_ballon.h"
#include "game/levels/level073/level73_pitton.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

// Two balloons with their strings, two pink places in reach of each other and a blue one.
constexpr const char* kGarden = R"(
name: root
children:
  - name: handle
    at: [-2.8, 0.013]
    SpriteRenderer: {}
    BoxCollider2D: {size: [2, 1]}
    TouchSpriteRenderer: {}
  - {name: pink1, at: [2, 3], SpriteRenderer: {sortingOrder: 6}, active: false}
  - {name: pink2, at: [2.3, 3.3], SpriteRenderer: {sortingOrder: 9}, active: false}
  - {name: blue1, at: [-2, 3], SpriteRenderer: {sortingOrder: 6}, active: false}
  - name: pitton
    Level73_Pitton: {touch: handle, posPinks: [pink1, pink2], posBlues: [blue1],
                     trfBallons: [first, second], trfChildBallons: [string1, string2]}
  - {name: string1, at: [1, -4], SpriteRenderer: {sortingOrder: 7}, active: false}
  - {name: string2, at: [1, -4], SpriteRenderer: {sortingOrder: 7}, active: false}
  - name: first
    at: [1, -4]
    turn: 12
    active: false
    SpriteRenderer: {sortingOrder: 8}
    BoxCollider2D: {size: [1.5, 1.5]}
    TouchSpriteRenderer: {}
    Level73_Ballon: {color: Pink, pitton: pitton, trfChild: string1}
  - name: second
    at: [1, -4]
    active: false
    SpriteRenderer: {sortingOrder: 8}
    BoxCollider2D: {size: [1.5, 1.5]}
    TouchSpriteRenderer: {}
    Level73_Ballon: {color: Blue, pitton: pitton, trfChild: string2, speed: 4}
)";

class Level073 : public test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    root = &Load(kGarden);
    pitton = Get<Level73_Pitton>(*root, "pitton");
  }
  float Scale(const char* balloon) { return Find(*root, balloon)->transform().localScale().x; }
  float HandleY() { return At(*root, "handle").y; }
  // Whole strokes of the handle, each down to the foot and back up, in one hold.
  void Pump(int strokes) {
    Press({-2.8f, HandleY()});
    for (int i = 0; i < strokes; ++i) {
      Glide({-2.8f, 0.013f}, {-2.8f, -3.5f}, 12);
      Glide({-2.8f, -3.5f}, {-2.8f, 0.5f}, 12);
    }
    Release({-2.8f, 0.5f});
  }
  // Takes the balloon on the pump and lets it go at `to`.
  void Carry(Vec2 to) {
    Press({1, -3.9f});
    MoveTo(to, 1);
    for (int i = 0; i < 30; ++i) MoveTo(to);
    Release(to);
    Steps(15);
  }

  GameObject* root = nullptr;
  Level73_Pitton* pitton = nullptr;
};

TEST_F(Level073, PushesBlowTheBalloonUpAndTheHandleStaysOnItsTrack) {
  ASSERT_TRUE(Shown(*root, "first"));
  EXPECT_TRUE(Shown(*root, "string1"));
  EXPECT_FALSE(Shown(*root, "second"));
  EXPECT_FLOAT_EQ(Scale("first"), 0.25f);

  Press({-2.8f, 0.013f});
  Glide({-2.8f, 0.013f}, {-2.8f, -6}, 12);  // past the foot: held at the bottom
  EXPECT_NEAR(HandleY(), Level73_Pitton::kHandleBottom, 0.01f);
  const float pushed = Scale("first");
  EXPECT_GT(pushed, 0.4f);
  Glide({-2.8f, -6}, {-2.8f, 3}, 12);  // up: nothing grows
  EXPECT_FLOAT_EQ(Scale("first"), pushed);
  EXPECT_NEAR(HandleY(), Level73_Pitton::kHandleTop, 0.01f);
  Release({-2.8f, 3});

  // Not full yet: pressing it does nothing, and the handle goes on working.
  Carry({2, 3});
  EXPECT_FALSE(Get<Level73_Ballon>(*root, "first")->IsAction);
  EXPECT_NEAR(At(*root, "first").y, -4, 1e-4f);
  EXPECT_FALSE(Shown(*root, "second"));

  Pump(3);
  EXPECT_FLOAT_EQ(Scale("first"), 1.0f) << "four strokes fill it, trimmed to exactly full";
}

TEST_F(Level073, AnOvershootIsTrimmedOnlyOnTheNextDragEvent) {
  Find(*root, "first")->transform().SetLocalScale({0.95f, 0.95f, 0.95f});
  Press({-2.8f, 0.013f});
  MoveTo({-2.8f, -3});
  EXPECT_GT(Scale("first"), 1.0f);
  Release({-2.8f, -3});
  Carry({2, 3});
  EXPECT_FALSE(Get<Level73_Ballon>(*root, "first")->IsAction) << "over full is not full";
  Press({-2.8f, HandleY()});
  MoveTo({-2.8f, HandleY() + 0.5f});
  Release({-2.8f, 0});
  EXPECT_FLOAT_EQ(Scale("first"), 1.0f);
}

TEST_F(Level073, ThePumpSoundPlaysOncePerPushAndRearmsAboveHalfway) {
  Press({-2.8f, 0.013f});
  Glide({-2.8f, 0.013f}, {-2.8f, -1.0f}, 4);
  EXPECT_FALSE(pitton->IsShowSound);
  Glide({-2.8f, -1.0f}, {-2.8f, -2.5f}, 4);
  EXPECT_TRUE(pitton->IsShowSound);
  Glide({-2.8f, -2.5f}, {-2.8f, -0.5f}, 4);
  EXPECT_TRUE(pitton->IsShowSound) << "moving up changes nothing";
  MoveTo({-2.8f, -0.8f});
  EXPECT_FALSE(pitton->IsShowSound) << "a push above halfway re-arms it";
  Release({-2.8f, -0.8f});
}

TEST_F(Level073, AFullBalloonGoesToTheFirstPlaceOfItsColourInReach) {
  Pump(5);
  ASSERT_FLOAT_EQ(Scale("first"), 1.0f);
  auto* first = Get<Level73_Ballon>(*root, "first");
  Count(first);
  Carry({2.2f, 3.1f});  // both pink places are in reach
  EXPECT_TRUE(first->IsAction);
  EXPECT_NE(Find(*root, "first/string1"), nullptr) << "its string goes with it";
  EXPECT_TRUE(Shown(*root, "second")) << "the next one goes up as it comes off";
  EXPECT_FLOAT_EQ(Scale("second"), 0.25f);
  EXPECT_TRUE(Shown(*root, "string2"));
  EXPECT_TRUE(Shown(*root, "pink1"));
  EXPECT_FALSE(Shown(*root, "pink2"));
  EXPECT_NEAR(At(*root, "first").x, 2, 1e-3f);
  EXPECT_NEAR(At(*root, "first").y, 3, 1e-3f);
  EXPECT_EQ(Get<SpriteRenderer>(*root, "first")->sortingOrder, 6);
  EXPECT_EQ(Get<SpriteRenderer>(*root, "first/string1")->sortingOrder, 6);
  EXPECT_FALSE(Get<TouchSpriteRenderer>(*root, "first")->enabled());
  EXPECT_TRUE(Reported(first));
  EXPECT_EQ(pitton->posPinks.size(), 1u);
}

TEST_F(Level073, ALooseBalloonFloatsUpToItsCeilingAndCanBeCaughtThere) {
  pitton->NextBallon();  // the blue one on the pump
  Find(*root, "second")->transform().SetLocalScale({1, 1, 1});
  auto* second = Get<Level73_Ballon>(*root, "second");
  Carry({2, 3});  // a pink place: not its colour
  EXPECT_FALSE(Shown(*root, "pink1"));
  EXPECT_FALSE(second->IsTouch);
  const float ceiling = camera->orthographicSize - 2.28f;
  EXPECT_FLOAT_EQ(second->dYMax, ceiling);
  Seconds(3);
  const float top = At(*root, "second").y;
  EXPECT_GE(top, ceiling);
  EXPECT_LT(top, ceiling + 0.1f) << "it stops at its ceiling";
  EXPECT_EQ(pitton->trfBallon.get(), nullptr) << "the last balloon is off the pump";

  Press({2, top});
  EXPECT_TRUE(second->IsTouch) << "caught again";
  Steps(30);
  EXPECT_NEAR(At(*root, "second").y, top, 1e-4f) << "held, it no longer rises";
  MoveTo({-2, 3});
  for (int i = 0; i < 30; ++i) MoveTo({-2, 3});
  Release({-2, 3});
  Steps(15);
  EXPECT_TRUE(Shown(*root, "blue1"));
  EXPECT_NEAR(At(*root, "second").y, 3, 1e-3f);
}

TEST_F(Level073, PlacesAreFoundByColourAndReach) {
  Transform* found = nullptr;
  EXPECT_FALSE(pitton->GetPosBallon({2, 3, 0}, TypeBallonColor::Blue, found));
  EXPECT_FALSE(pitton->GetPosBallon({2, 3, 0}, TypeBallonColor::Green, found)) << "no places at all";
  EXPECT_FALSE(pitton->GetPosBallon({2, 3, 0}, static_cast<TypeBallonColor>(9), found));
  EXPECT_FALSE(pitton->GetPosBallon({1.39f, 3, 0}, TypeBallonColor::Pink, found)) << "0.6 across at most";
  EXPECT_FALSE(pitton->GetPosBallon({2, 1.9f, 0}, TypeBallonColor::Pink, found)) << "1 up or down at most";
  ASSERT_TRUE(pitton->GetPosBallon({2.55f, 4.2f, 0}, TypeBallonColor::Pink, found));
  EXPECT_EQ(found, &Find(*root, "pink2")->transform()) << "only the second in reach";
  ASSERT_TRUE(pitton->GetPosBallon({2, 3, 0}, TypeBallonColor::Pink, found));
  EXPECT_EQ(found, &Find(*root, "pink1")->transform());
  EXPECT_FALSE(pitton->GetPosBallon({2, 3, 0}, TypeBallonColor::Pink, found)) << "each place once";
}

}  // namespace
}  // namespace oj
