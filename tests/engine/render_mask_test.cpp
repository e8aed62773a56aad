#include "engine/render/render_texture.h"
#include "engine/render/sprite_mask.h"
#include "tests/support/render_fixture.h"

namespace oj {
namespace {

class RenderMaskTest : public test::RenderTest {
 protected:
  // A 2 x 2 mask at the origin.
  SpriteMask* Mask(Vec3 at = {0, 0, 0}) {
    auto* m = Make("mask")->AddComponent<SpriteMask>();
    m->sprite = Solid({1, 1, 1, 1}, 200, 200);
    m->transform().SetPosition(at);
    return m;
  }
};

TEST_F(RenderMaskTest, InsideAndOutsideModes) {
  Mask();
  // Wide red sprite shown inside only, wide blue one outside only.
  auto* inside = Square("inside", {1, 0, 0, 1}, {0, 0, 0}, 6);
  inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  auto* outside = Square("outside", {0, 0, 1, 1}, {0, 0, 0}, 6);
  outside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  outside->sortingOrder = 1;
  Picture img = Shoot();
  Rgba8 centre = At(img, 0, 0), edge = At(img, 2.5f, 0), far = At(img, 4, 6);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.b, 0);
  EXPECT_EQ(edge.b, 255);
  EXPECT_EQ(edge.r, 0);
  EXPECT_EQ(far.r + far.g + far.b, 0);  // background: black
}

TEST_F(RenderMaskTest, MaskUsesAlphaCutoffAndFollowsItsObject) {
  auto* m = Mask({3, 0, 0});
  auto* r = Square("r", {0, 1, 0, 1}, {3, 0, 0}, 1);
  r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  EXPECT_EQ(At(Shoot(), 3, 0).g, 255);
  m->sprite = Solid({1, 1, 1, 0.1f}, 200, 200);  // below the 0.2 cutoff: no mask at all
  EXPECT_EQ(At(Shoot(), 3, 0).g, 0);
}

TEST_F(RenderMaskTest, CustomRangeActsOnlyBetweenBackAndFront) {
  auto* m = Mask();
  m->isCustomRangeActive = true;
  m->backSortingOrder = 0;  // acts on orders 1..2
  m->frontSortingOrder = 2;
  struct Case {
    int order;
    bool masked;
  };
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(c.order);
    auto* r = Square("r", {1, 1, 0, 1}, {0, 0, 0}, 6);
    r->sortingOrder = c.order;
    r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    Picture img = Shoot();
    EXPECT_EQ(At(img, 0, 0).r == 255, c.masked);
    EXPECT_EQ(At(img, 2.5f, 0).r, 0);  // outside the mask: never
    engine().Destroy(&r->gameObject());
    Steps(1);
  }
}

// The stencil is cleared only in frames that use it: a mask drawn in one frame must leave
// nothing behind in the window for a later frame whose renderers ask about masks with none left.
TEST_F(RenderMaskTest, AMaskThatHasGoneLeavesNoStencilBehind) {
  auto frame = [&] {
    render().Draw(108, 192);
    return ReadFramebuffer(0, 0, 108, 192);
  };
  auto* m = Mask();
  auto* inside = Square("inside", {1, 0, 0, 1}, {0, 0, 0}, 6);
  inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  EXPECT_EQ(At(frame(), 0, 0).r, 255);
  engine().Destroy(&m->gameObject());
  Steps(1);
  EXPECT_EQ(At(frame(), 0, 0).r, 0);  // no mask: nothing is inside one
  inside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  EXPECT_EQ(At(frame(), 0, 0).r, 255);
}

}  // namespace
}  // namespace oj
