// The laundry: the power button's conditions, the door frozen while the machine runs, clean
// clothes that wait for the open door and go back into the drum when missed, the drawer that is
// spent only when shut on both detergents, a bottle's return, and the bedroom that counts.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level052/level52_washing_room.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

constexpr const char* kCloths[] = {"shirt", "jeans", "towel", "socks"};

class Level052 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level52");
  }

  std::string Sprite(const std::string& path) { return Get<SpriteRenderer>(path)->sprite->name(); }
  // A tap in the middle of what takes the press (the door's pivot is its hinge, at the box's edge).
  void Press(const std::string& path) {
    const Vec2 at = Centre(path);
    Pointer(platform::EventKind::PointerDown, at, 2);
    Pointer(platform::EventKind::PointerUp, at, 2);
  }
  Level52_Phase1_Power& Power() { return *Get<Level52_Phase1_Power>("washroom/machine/power"); }
  void LoadAll() {
    for (const char* c : kCloths) DropAt(std::string("washroom/cloths/") + c, At("washroom/machine/drum"));
  }
  void Pour(const std::string& colour) {
    DropAt("washroom/bottles/" + colour, At("washroom/machine/drawer"));
    Seconds(1.0f);
  }
  // Everything in, both detergents poured, the drawer and the door shut, the button pressed and
  // the wash run to its end.
  void Wash() {
    LoadAll();
    Pour("blue");
    Pour("pink");
    Press("washroom/machine/drawer");
    Press("washroom/machine/door");
    Press("washroom/machine/power");
    Seconds(3.2f);
  }
};

TEST_F(Level052, ThePowerButtonWaitsForTheClothesTheDoorAndTheDrawer) {
  Press("washroom/machine/power");
  EXPECT_FALSE(Power().CheckMachineRun) << "nothing in the machine";
  LoadAll();
  Press("washroom/machine/power");
  EXPECT_FALSE(Power().CheckMachineRun) << "the door stands open";

  // One detergent in: shutting the drawer leaves it usable, and opening it shows only that one.
  Pour("blue");
  EXPECT_FALSE(Shown("washroom/bottles/blue"));
  Press("washroom/machine/drawer");
  EXPECT_EQ(Sprite("washroom/machine/drawer"), "drawer-shut");
  EXPECT_TRUE(Live("washroom/machine/drawer"));
  Press("washroom/machine/door");
  Press("washroom/machine/power");
  EXPECT_FALSE(Power().CheckMachineRun) << "the drawer was shut on one detergent only";
  Press("washroom/machine/drawer");
  EXPECT_TRUE(Active("washroom/machine/drawer/blue"));
  EXPECT_FALSE(Active("washroom/machine/drawer/pink"));

  Pour("pink");
  Press("washroom/machine/drawer");
  EXPECT_FALSE(Live("washroom/machine/drawer")) << "shut on both, it is spent";
  EXPECT_TRUE(Live("washroom/machine/power"));
  Press("washroom/machine/power");
  EXPECT_TRUE(Power().CheckMachineRun);
  EXPECT_FALSE(Live("washroom/machine/power"));

  // The door does not open while the machine runs; the clothes are clean half-way.
  Press("washroom/machine/door");
  EXPECT_EQ(Sprite("washroom/machine/door"), "door-shut");
  Seconds(0.6f);
  EXPECT_EQ(Sprite("washroom/machine/drum/shirt"), "shirt-clean");
  EXPECT_FALSE(Live("washroom/machine/drum/shirt")) << "not yet touchable";
  Seconds(2.6f);
  EXPECT_FALSE(Power().CheckMachineRun);
  EXPECT_TRUE(Live("washroom/control/shirt")) << "touchable again, as the controller's child";
}

TEST_F(Level052, CleanClothesWaitForTheOpenDoorAndAMissGoesBackIntoTheDrum) {
  // A dirty cloth dropped on the shut machine goes back to where it lay.
  Press("washroom/machine/door");
  const Vec2 shirtHome = At("washroom/cloths/shirt");
  DropAt("washroom/cloths/shirt", At("washroom/machine/drum"));
  EXPECT_NEAR(At("washroom/cloths/shirt").x, shirtHome.x, 0.02f);
  EXPECT_TRUE(Live("washroom/cloths/shirt"));
  Press("washroom/machine/door");

  Wash();
  const std::string shirt = "washroom/control/shirt";
  const Vec2 inDrum = At(shirt);
  // Behind the shut door a clean cloth cannot be picked up (a press there is the door's; the
  // cloth's own touch ignores it too).
  Touch(shirt)->eventOnMouseDown.Raise();
  EXPECT_FALSE(Get<Level52_Phase1_Cloth>(shirt)->held());
  Touch(shirt)->eventOnMouseUp.Raise();
  Steps(15);
  EXPECT_NEAR(At(shirt).x, inDrum.x, 0.02f);
  EXPECT_TRUE(Live(shirt));
  Press("washroom/machine/door");
  EXPECT_EQ(Sprite("washroom/machine/door"), "door-open");
  // Dropped away from the basket it goes back into the drum, not where it first lay.
  Carry(inDrum, {-3.5f, -6.5f});
  Seconds(0.3f);
  EXPECT_NEAR(At(shirt).x, inDrum.x, 0.05f);
  EXPECT_NEAR(At(shirt).y, inDrum.y, 0.05f);

  // The bedroom comes only with the last cloth in the basket.
  const char* last = kCloths[3];
  for (const char* c : kCloths) {
    DropAt(std::string("washroom/control/") + c, At("washroom/basket/inside"));
    EXPECT_FALSE(Live(std::string("washroom/control/") + c));
    if (c != last) {
      EXPECT_NEAR(At("bedroom").x, -14.5f, 1e-3);
    }
  }
  Seconds(1.1f);
  EXPECT_NEAR(At("bedroom").x, 0, 1e-3);
  EXPECT_NEAR(At("washroom").x, 14.5f, 1e-3);
  EXPECT_NEAR(At("washroom/control/shirt").x, 14.5f + 1.75f, 0.05f) << "the basket's clothes leave with the room";
  EXPECT_EQ(camera->backgroundColor, Get<Level52_AllPhase>("washroom/control")->colPhase2);
  EXPECT_FALSE(level->EndedByItems()) << "the washing room counts nothing";
}

TEST_F(Level052, ABottleOverTheShutDrawerGoesHomeAndTakesItsCapBackAtTheEnd) {
  Press("washroom/machine/drawer");  // shut
  const Vec2 home = At("washroom/bottles/pink");
  auto* touch = Touch("washroom/bottles/pink");
  touch->eventOnMouseDown.Raise();
  EXPECT_FALSE(Active("washroom/bottles/pink/cap"));
  Object("washroom/bottles/pink")->transform().SetPosition({-1.45f, 2.65f, 0});
  touch->eventOnMouseUp.Raise();
  Steps(6);
  EXPECT_FALSE(Active("washroom/bottles/pink/cap")) << "not before the way home ends";
  Seconds(0.3f);
  EXPECT_TRUE(Active("washroom/bottles/pink/cap"));
  EXPECT_NEAR(At("washroom/bottles/pink").x, home.x, 1e-3);
  EXPECT_FALSE(Get<Level52_Phase1_Shelf>("washroom/machine/drawer")->HavePink);

  // A drawer shut while the bottle still pours takes the detergent in, but shows it only when
  // it is opened again.
  Press("washroom/machine/drawer");  // open
  DropAt("washroom/bottles/pink", At("washroom/machine/drawer"));
  Press("washroom/machine/drawer");  // shut at once
  Seconds(1.0f);
  EXPECT_TRUE(Get<Level52_Phase1_Shelf>("washroom/machine/drawer")->HavePink);
  EXPECT_FALSE(Active("washroom/machine/drawer/pink"));
  Press("washroom/machine/drawer");
  EXPECT_TRUE(Active("washroom/machine/drawer/pink"));
}

TEST_F(Level052, TheBedroomsClothesCountAndAMissGoesHomeLoose) {
  Wash();
  Press("washroom/machine/door");
  for (const char* c : kCloths) DropAt(std::string("washroom/control/") + c, At("washroom/basket/inside"));
  Seconds(1.1f);
  const Vec2 home = At("bedroom/things/towel");
  DropAt("bedroom/things/towel", {-4, -2});
  Seconds(0.3f);
  EXPECT_EQ(Sprite("bedroom/things/towel"), "towel-clean");
  EXPECT_NEAR(At("bedroom/things/towel").x, home.x, 0.02f);
  for (const char* c : kCloths) {
    const std::string thing = std::string("bedroom/things/") + c;
    DropAt(thing, Vec2(Get<SpriteRenderer>(std::string("bedroom/places/") + c)->bounds().center));
    EXPECT_EQ(Sprite(thing), std::string(c) + "-away");
  }
  Seconds(0.5f);
  EXPECT_TRUE(level->EndedByItems());
}

}  // namespace
}  // namespace oj
