// The mask brush painter: strokes clipped to the mask, the stroke lock, the cut-out count, and
// strokes that must neither write outside the mask nor wrap an alpha round to opaque.
#include "game/kit/paint/texture_drawer.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

// An 8 x 8 pixel mask over a 1 x 1 unit sprite at (2, 1), and a 4 x 4 brush.
class TextureDrawerTest : public EngineTest {
 protected:
  // The mask and brush textures take their alphas from the fields below, so a derived fixture must
  // set those before calling this. The sprite and the mask are in place before the drawer is
  // added, and the brush and listeners before the first step runs.
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* o = Make("picture");
    o->transform().SetPosition({2, 1, 0});
    auto* sr = o->AddComponent<SpriteRenderer>();
    // At 8 pixels per unit with a centred pivot, the sprite covers x 1.5 to 2.5 and y 0.5 to 1.5.
    sr->SetSprite(Sprite::Create(std::make_shared<Texture>(8, 8, Color::White()), {0.5f, 0.5f}, 8));
    auto material = std::make_shared<Material>();
    material->SetTexture("_MaskTex", std::make_shared<Texture>(8, 8, Color{1, 1, 1, maskAlpha}));
    sr->SetSharedMaterial(material);
    drawer = o->AddComponent<TextureDrawer>();
    drawer->brushTexture = std::make_shared<Texture>(4, 4, Color{1, 1, 1, brushAlpha});
    drawer->onDrawStart.AddListener([this] { ++starts; });
    drawer->onDrawFinish.AddListener([this] { ++finishes; });
    Steps(1);
  }
  float maskAlpha = 1;
  float brushAlpha = 1;
  TextureDrawer* drawer = nullptr;
  int starts = 0, finishes = 0;
};

TEST_F(TextureDrawerTest, ACornerStrokeDrawsTheQuarterOnTheMask) {
  EXPECT_EQ(drawer->totalPixel, 64);
  EXPECT_EQ(drawer->blackPixel, 0);
  // The brush reaches 2 pixels each way from its centre. At the corner only a 2 x 2 part lies on
  // the mask, so 4 of the 64 pixels are cut and 60 remain.
  drawer->DrawAt({1.5f, 0.5f});  // the sprite's lower left corner
  EXPECT_EQ(drawer->drawBoxUpperLeft, glm::ivec2(0, 0));
  EXPECT_EQ(drawer->drawBoxResize, glm::ivec2(2, 2));
  EXPECT_EQ(drawer->blackPixel, 4);
  EXPECT_EQ(drawer->whitePixel, 60);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(TextureDrawerTest, StrokesWithinTheLockAreIgnored) {
  drawer->DrawAt({2, 1});
  EXPECT_EQ(drawer->blackPixel, 16) << "the whole brush lies on the mask";
  drawer->DrawAt({2.4f, 1});
  EXPECT_EQ(drawer->blackPixel, 16) << "second stroke inside 0.02 s";
  Steps(2);
  // 0.4 units is 3.2 pixels to the right, so this stroke overlaps the first one and also runs off
  // the edge. The check asks only for growth beyond 16, not for an exact count.
  drawer->DrawAt({2.4f, 1});
  EXPECT_GT(drawer->blackPixel, 16);
}

TEST_F(TextureDrawerTest, AStrokeWhollyOffTheMaskDoesNothingAndTakesNoLock) {
  // One point on each side of the sprite: left, above, right and below.
  for (Vec2 off : {Vec2{-3, 1}, Vec2{2, 5}, Vec2{7, 1}, Vec2{2, -4}}) {
    drawer->DrawAt(off);
    EXPECT_FALSE(drawer->isSaving) << off.x << ", " << off.y;
  }
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(drawer->blackPixel, 0);
  // No step runs between the misses and this stroke, so a lock taken by one of them would still
  // hold and refuse it.
  drawer->DrawAt({2, 1});
  EXPECT_EQ(drawer->blackPixel, 16) << "the next real stroke is not locked out";
}

class TextureDrawerFaintMaskTest : public TextureDrawerTest {
 protected:
  void SetUp() override {
    // Has to come before the base SetUp, which builds the mask from this value.
    maskAlpha = 0.5f;
    TextureDrawerTest::SetUp();
  }
};

TEST_F(TextureDrawerFaintMaskTest, AlphaStopsAtZeroInsteadOfWrappingToOpaque) {
  drawer->DrawAt({2, 1});
  Steps(2);
  // The first stroke already took the alpha from 0.5 to 0. This one takes from the same pixels
  // again, and the two steps before it let the lock run out so that it is really drawn.
  drawer->DrawAt({2, 1});
  EXPECT_EQ(drawer->blackPixel, 16);
  // Pixel (4, 4) is next to the mask's centre and so lies under both strokes.
  EXPECT_EQ(drawer->dynamicMaskTexture->GetPixel(4, 4).a, 0);
}

}  // namespace
}  // namespace oj::test
