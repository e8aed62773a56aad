#include <gtest/gtest.h>

#include "game/kit/item/level_link.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level024Test : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level24");
    net_ = Object("net");
    touch_ = net_->GetComponent<TouchSpriteRenderer>();
    home_ = net_->transform().position();
  }

  // One drag event with the pointer where the piece has been put, so the net stays on it.
  void DragOver(const char* piece) {
    const Vec3 at = level_link::ScreenToWorld(touch_->pointerScreen());
    net_->transform().SetPosition({at.x, at.y, home_.z});
    Object(piece)->transform().SetPosition({at.x + 1.4f, at.y - 0.9f, 0});  // just inside the reach
    touch_->eventOnMouseDrag.Raise();
  }
  bool OnNet(const char* name) { return level->gameObject().Find(std::string("net/hoop/") + name) != nullptr; }

  GameObject* net_ = nullptr;
  TouchSpriteRenderer* touch_ = nullptr;
  Vec3 home_{0, 0, 0};
};

// With one piece aboard a release sends the net home, still in play, the piece riding with it.
// With the second aboard the net stays until its spring back has finished, then goes with both.
TEST_F(Level024Test, TheNetEndsOnlyWhenItIsHomeWithBothPieces) {
  DragOver("rubbish/bottle");
  EXPECT_TRUE(OnNet("bottle"));
  touch_->eventOnMouseUp.Raise();
  Steps(30);
  EXPECT_NEAR(net_->transform().position().x, home_.x, 1e-3);
  EXPECT_TRUE(net_->activeSelf());
  EXPECT_TRUE(touch_->enabled());
  EXPECT_TRUE(OnNet("bottle"));

  DragOver("rubbish/leaves");
  EXPECT_TRUE(OnNet("leaves"));
  touch_->eventOnMouseUp.Raise();
  Steps(6);  // 0.1 s into the 0.2 s spring back
  EXPECT_TRUE(net_->activeSelf());
  Steps(12);
  EXPECT_FALSE(net_->activeSelf());
  EXPECT_FALSE(touch_->enabled());
  EXPECT_TRUE(OnNet("bottle") && OnNet("leaves"));
}

// A piece just outside the hoop's reach stays in the water.
TEST_F(Level024Test, APieceOutsideTheReachStaysPut) {
  const Vec3 at = level_link::ScreenToWorld(touch_->pointerScreen());
  net_->transform().SetPosition({at.x, at.y, home_.z});
  Object("rubbish/bottle")->transform().SetPosition({at.x + 1.6f, at.y, 0});
  Object("rubbish/leaves")->transform().SetPosition({at.x, at.y + 1.1f, 0});
  touch_->eventOnMouseDrag.Raise();
  EXPECT_FALSE(OnNet("bottle"));
  EXPECT_FALSE(OnNet("leaves"));
}

}  // namespace
}  // namespace oj
