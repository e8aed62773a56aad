#include <gtest/gtest.h>

#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/drag/drag_drop_requirment.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level012Test : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level12");
  }

  bool DoorShut() { return Get<SpriteRenderer>("house/door")->enabled() && !Active("house/door-open"); }
};

// Only the door's own touch opens it: any other consumed touch leaves it shut and the carpet
// hidden; the door's shows the open door and the carpet.
TEST_F(Level012Test, OnlyTheDoorsTouchOpensIt) {
  Touch("animals/cat")->ActiveFalse();
  Steps(2);
  EXPECT_TRUE(DoorShut());
  EXPECT_FALSE(Active("carpet"));

  Touch("house/door")->ActiveFalse();
  Steps(2);
  EXPECT_FALSE(DoorShut());
  EXPECT_TRUE(Active("carpet"));
}

// An animal brought to the door before the mat is down turns back uncounted; once the carpet's
// touch is used up the same drop takes it in and its window lights up.
TEST_F(Level012Test, AnimalsGoInOnlyOnceTheMatIsDown) {
  Touch("house/door")->ActiveFalse();
  Steps(2);
  GameObject* dog = Object("animals/dog");
  auto* drag = dog->GetComponent<DragDropRequirment>();
  Vec3 door = Object("house/door-open")->transform().position();

  dog->transform().SetPosition(door);
  drag->OnUp();
  Steps(60);
  EXPECT_TRUE(drag->GetTouch()->enabled());
  EXPECT_TRUE(dog->activeSelf());
  EXPECT_NEAR(dog->transform().position().y, -3.3f, 1e-3);

  Touch("carpet")->ActiveFalse();
  dog->transform().SetPosition(door);
  drag->OnUp();
  Steps(60);
  EXPECT_FALSE(drag->GetTouch()->enabled());
  EXPECT_FALSE(dog->activeSelf());
  EXPECT_NEAR(Object("house/peek-dog")->transform().localScale().x, 1.0f, 1e-3);
}

// Pressed, the carpet leaves the doorway's clip and is drawn whole; released, it is drawn
// outside masks, with the doorway's mask still off.
TEST_F(Level012Test, TheCarriedCarpetIsDrawnWhole) {
  Touch("house/door")->ActiveFalse();
  Steps(2);
  auto* rug = Object("carpet")->GetComponent<SpriteRenderer>();
  auto* mask = Object("house/doorway-mask")->GetComponent<SpriteMask>();
  ASSERT_EQ(rug->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
  auto* touch = Touch("carpet");
  touch->eventOnMouseDown.Raise();
  EXPECT_EQ(rug->maskInteraction, SpriteMaskInteraction::None);
  EXPECT_FALSE(mask->enabled());
  touch->eventOnMouseUp.Raise();
  EXPECT_EQ(rug->maskInteraction, SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_FALSE(mask->enabled());
}

}  // namespace
}  // namespace oj
