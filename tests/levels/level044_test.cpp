#include <gtest/gtest.h>

#include "game/levels/level044/level44_drag_drop_button_h.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

using platform::EventKind;

class Level044Test : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level44");
  }
  Level44_DragDropButton_H* Key(const std::string& name) {
    return Object("keys/" + name)->GetComponent<Level44_DragDropButton_H>();
  }
};

// A held key floats a unit above the finger; let go away from its hollow it stays where it
// was dropped, at its starting order, and can be picked up again there.
TEST_F(Level044Test, AKeyFloatsAboveTheFingerAndStaysWhereDropped) {
  auto* key = Key("plus");
  const Vec2 finger{-1.0f, -2.0f};
  Pointer(EventKind::PointerDown, At("keys/plus"), 3);
  Pointer(EventKind::PointerMove, finger, 40);
  EXPECT_NEAR(At("keys/plus").x, finger.x, 0.01f);
  EXPECT_NEAR(At("keys/plus").y, finger.y + 1.0f, 0.01f);
  EXPECT_EQ(key->render->sortingOrder, key->LayerDrag);
  Pointer(EventKind::PointerUp, finger, 20);
  EXPECT_NEAR(At("keys/plus").y, finger.y + 1.0f, 0.01f);
  EXPECT_EQ(key->render->sortingOrder, key->resetLayerDrop);
  EXPECT_TRUE(key->boxCollider->enabled());

  // Dropped at the very top of the screen, it is still within reach below it.
  Pointer(EventKind::PointerDown, At("keys/plus") - Vec2(0, 0.2f), 3);
  Pointer(EventKind::PointerMove, {-1.0f, 9.6f}, 40);
  Pointer(EventKind::PointerUp, {-1.0f, 9.6f}, 20);
  Pointer(EventKind::PointerDown, {-1.0f, 9.4f}, 3);
  Pointer(EventKind::PointerMove, {-1.0f, 1.4f}, 40);
  Pointer(EventKind::PointerUp, {-1.0f, 1.4f}, 20);
  EXPECT_NEAR(At("keys/plus").y, 2.4f, 0.01f);
}

// With isNewCheck off the slot's world place becomes the key's local one, so a parent away
// from the origin shifts where it lands; with it on, the slot's local place is taken.
TEST_F(Level044Test, TheDestinationFollowsIsNewCheck) {
  auto* key = Key("equals");
  Object("keys")->transform().SetPosition({1, 0, 0});
  const Vec3 slot = key->dropTarget->position();
  key->transform().SetPosition(slot);
  key->OnPointerUp({});
  Steps(30);
  EXPECT_NEAR(At("keys/equals").x, slot.x + 1, 0.01f);
  EXPECT_FALSE(key->boxCollider->enabled());

  auto* other = Key("minus");
  other->isNewCheck = true;
  other->transform().SetPosition(other->dropTarget->position());
  other->OnPointerUp({});
  Steps(30);
  EXPECT_NEAR(other->transform().localPosition().x, other->dropTarget->localPosition().x, 0.01f);
}

// The outro waits until every key is in, a second more, and its end is the last counted item.
TEST_F(Level044Test, TheOutroFollowsTheLastKeyAndItsEndCountsLast) {
  for (const char* name : {"clear", "divide", "times", "minus", "plus"}) {
    auto* key = Key(name);
    key->transform().SetPosition(key->dropTarget->position());
    key->OnPointerUp({});
  }
  Steps(120);
  EXPECT_FALSE(Shown("outro"));
  auto* last = Key("equals");
  last->transform().SetPosition(last->dropTarget->position());
  last->OnPointerUp({});
  Steps(50);
  EXPECT_FALSE(Shown("outro"));
  Steps(20);
  EXPECT_TRUE(Shown("outro"));
  EXPECT_EQ(level->itemGames.size(), 1u);  // the outro's end is left
  Steps(60 * 4);
  EXPECT_TRUE(level->itemGames.empty());
}

}  // namespace
}  // namespace oj
