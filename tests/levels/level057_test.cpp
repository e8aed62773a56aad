// The make-up box: what it holds is unseen and out of reach until the case is opened; then it all
// pops out together, each thing from the case's opening to its own place on the table, and a
// second opening sends everything back in and out again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/reflect.h"
#include "game/kit/drag/drag_item_h.h"
#include "game/levels/common/init_object_h.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level057 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level57");
  }

  static constexpr const char* kThings[] = {"case/lipstick", "case/polish", "case/compact", "case/brush"};
  float Scale(const std::string& path) { return Object(path)->transform().localScale().x; }
  Vec3 Local(const std::string& path) { return Object(path)->transform().localPosition(); }
};

TEST_F(Level057, ThingsWaitInTheCaseAndPopOutTogether) {
  const Vec2 lipstickPlace = At("case/lipstick");
  for (const char* t : kThings) EXPECT_EQ(Scale(t), 0) << t;

  // Nothing can be taken out of the shut case.
  Carry(lipstickPlace, At("tray/slot-lipstick"));
  EXPECT_FALSE(Get<DragItem_H>("case/lipstick")->placed());
  EXPECT_EQ(Scale("case/lipstick"), 0);

  Object("case/lipstick")->transform().SetLocalPosition({lipstickPlace.x, lipstickPlace.y, 0.4f});
  Tap("case/lid");
  Steps(1);
  for (const char* t : kThings) {
    SCOPED_TRACE(t);
    EXPECT_GT(Scale(t), 0);
    EXPECT_LT(Scale(t), 1);
    EXPECT_LT(glm::length(Vec2(Local(t))), glm::length(Vec2(Get<InitObject_H>(t)->currentPosition)));
  }
  Seconds(0.25f);
  for (const char* t : kThings) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(Scale(t), 1, 1e-4);
    EXPECT_NEAR(Local(t).x, Get<InitObject_H>(t)->currentPosition.x, 1e-4);
    EXPECT_NEAR(Local(t).y, Get<InitObject_H>(t)->currentPosition.y, 1e-4);
    EXPECT_EQ(Local(t).z, 0) << "the pop-out comes to rest at z 0";
  }
  EXPECT_NEAR(At("case/lipstick").x, lipstickPlace.x, 1e-4);

  // Opened again, everything goes back to the opening at once and comes out again.
  for (auto& c : Object("case")->components())
    if (c->Meta().FindMethod("InitObject")) CallByName(*c, "InitObject");
  for (const char* t : kThings) EXPECT_NEAR(glm::length(Local(t)), 0, 1e-4) << t;
  Seconds(0.25f);
  for (const char* t : kThings) EXPECT_NEAR(Scale(t), 1, 1e-4) << t;

  Carry(Centre("case/lipstick"), At("tray/slot-lipstick"));
  EXPECT_TRUE(Get<DragItem_H>("case/lipstick")->placed());
}

}  // namespace
}  // namespace oj
