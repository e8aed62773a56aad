#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "game/levels/common/level25_corn.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

class Level025 : public test::KitTest {
 protected:
  // An ear at `home` and the machine's opening at `opening`; the ear's parent is the origin.
  Level25_Corn* Ear(Vec2 opening, Vec2 home) {
    Transform* mouth = Spot("opening", opening);
    TouchSpriteRenderer* touch = Touch("corn", home, {1, 2.6f});
    auto* corn = touch->gameObject().AddComponent<Level25_Corn>();
    corn->touch = touch;
    corn->trfDrop = mouth;
    Steps(1);
    return corn;
  }
};

// The opening takes an ear released up to 2.5 to the side and 4.25 above or below it; a little
// further the ear goes home.
TEST_F(Level025, TheOpeningTakesEarsWithinItsBox) {
  struct Case {
    Vec2 offset;
    bool taken;
  };
  const Vec2 opening{1, 0};
  float homeY = -7.5f;  // each ear lies apart from the others
  for (const Case& c :
       {Case{{2.5f, 4.25f}, true}, Case{{-2.5f, -4.25f}, true}, Case{{2.6f, 0}, false}, Case{{0, 4.35f}, false}}) {
    const Vec2 home{-4.5f, homeY};
    homeY += 3;
    Level25_Corn* corn = Ear(opening, home);
    Drag(home, opening + c.offset);
    Seconds(0.6);
    EXPECT_EQ(!corn->touch->enabled(), c.taken) << c.offset.x << ", " << c.offset.y;
    const Vec3 at = corn->transform().localPosition();
    if (c.taken) {
      EXPECT_NEAR(at.x, Level25_Corn::kInPlace.x, 1e-3f);
      EXPECT_NEAR(at.y, Level25_Corn::kInPlace.y, 1e-3f);
    } else {
      EXPECT_NEAR(at.x, home.x, 1e-3f);
      EXPECT_NEAR(at.y, home.y, 1e-3f);
    }
  }
}

// The ear is taken once: its touch is off from the drop, and it marks itself done 1.5 s after
// it has tilted in, as it starts to leave, not once it is out of view.
TEST_F(Level025, TheEarIsDoneWhenItStartsToLeave) {
  Level25_Corn* corn = Ear({0, 0}, {-4, -6});
  Drag({-4, -6}, {0, 0});
  EXPECT_FALSE(corn->touch->enabled());
  EXPECT_FALSE(corn->touch->GetBox()->enabled());
  Seconds(Level25_Corn::kInSeconds + Level25_Corn::kWorkSeconds - 0.1f);
  EXPECT_FALSE(corn->IsDone);
  Seconds(0.15f);
  EXPECT_TRUE(corn->IsDone);
  EXPECT_LT(corn->transform().position().x, Level25_Corn::kAwayX - 1);
  Seconds(Level25_Corn::kAwaySeconds);
  EXPECT_NEAR(corn->transform().position().x, Level25_Corn::kAwayX, 1e-3f);
}

}  // namespace
}  // namespace oj
