/*
 * Draws sprites with materials into small pictures and reads pixels back to check who sees a
 * changed value, what the wipe and shine shaders show, and how much of a texture is uploaded.
 * Shoot renders the current scene, and At picks a pixel by its position in world units. Material
 * and texture changes show in the next Shoot, so the tests alternate between changing a value and
 * taking a new picture.
 */
#include "engine/render/cover_overlay.h"
#include "engine/render/material.h"
#include "engine/render/sprite_sheet.h"
#include "tests/support/render_fixture.h"

namespace oj {
namespace {

class RenderMaterialTest : public test::RenderTest {};

TEST_F(RenderMaterialTest, SharedUntilARendererAsksForItsOwn) {
  auto shared = std::make_shared<Material>();
  shared->SetFloat("_brushSize", 10);
  auto* a = Square("a", {1, 1, 1, 1}, {0, 0, 0});
  auto* b = Square("b", {1, 1, 1, 1}, {0, 0, 0});
  a->sharedMaterial = shared;
  b->sharedMaterial = shared;

  shared->SetFloat("_brushSize", 12);  // through the shared one: both see it
  EXPECT_EQ(a->sharedMaterial->GetFloat("_brushSize"), 12);
  EXPECT_EQ(b->sharedMaterial->GetFloat("_brushSize"), 12);

  const auto& own = a->material();  // a copy, made once
  EXPECT_NE(own, shared);
  // Comparing addresses shows that a second call returns the same pointer held by the renderer,
  // not a fresh copy.
  EXPECT_EQ(&a->material(), &own);
  // The copy takes the place of the shared material on this renderer, so values set on it are what
  // the renderer draws with.
  EXPECT_EQ(a->sharedMaterial, own);
  own->SetFloat("_brushSize", 3);
  own->SetColor("_ColorBg", {1, 0, 0, 1});
  EXPECT_EQ(own->GetFloat("_brushSize"), 3);
  EXPECT_EQ(shared->GetFloat("_brushSize"), 12);
  EXPECT_FALSE(shared->HasColor("_ColorBg"));
  EXPECT_EQ(b->sharedMaterial, shared);

  // Setting a new shared material drops the copy; the next material() copies that one.
  a->SetSharedMaterial(shared);
  EXPECT_NE(a->material(), shared);
  // The value is 12 again and not 3: the edits to the first copy went with it.
  EXPECT_EQ(a->material()->GetFloat("_brushSize"), 12);
}

TEST_F(RenderMaterialTest, WipeMaterialLoadsAndCoversByBrushSize) {
  auto wipe = Resources::Load<Material>("wipe");
  ASSERT_TRUE(wipe);
  EXPECT_EQ(wipe->shaderName(), "wipe");
  EXPECT_EQ(wipe->GetFloat("_brushSize"), 25);
  ASSERT_TRUE(wipe->GetTexture("_MainTex"));

  Square("scene", {0, 0, 1, 1}, {0, 0, 0}, 20);  // the level: blue everywhere
  auto* cover = Square("wipe", {1, 1, 1, 1}, {0, 0, 0}, 20);
  cover->sortingLayerName = "UI";
  cover->sharedMaterial = wipe;
  // Taking the cover's own copy keeps the colour and size set below out of the loaded material.
  const auto& m = cover->material();
  m->SetColor("_ColorBg", {1, 0, 0, 1});

  struct Case {
    float size;
    bool centreCovered, cornerCovered;
  };
  // The brush size is the extent of the opening around the centre: 25 uncovers both points, 2
  // uncovers the centre but not the corner, and 0 covers both.
  for (Case c : {Case{25, false, false}, Case{2, false, true}, Case{0, true, true}}) {
    SCOPED_TRACE(c.size);
    m->SetFloat("_brushSize", c.size);
    Picture img = Shoot();
    EXPECT_EQ(At(img, 0, 0).r > 200, c.centreCovered);
    EXPECT_EQ(At(img, 5, 9.4f).r > 200, c.cornerCovered);
    // Blue at the corner shows that the scene is seen through the opening, not merely that the red
    // is gone.
    EXPECT_EQ(At(img, 5, 9.4f).b > 200, !c.cornerCovered);
  }
}

TEST_F(RenderMaterialTest, TheCoverOverlayDrawsTheWipeOverEverythingUntilHidden) {
  Square("scene", {0, 0, 1, 1}, {0, 0, 0}, 20);
  auto wipe = Resources::Load<Material>("wipe")->Clone();
  wipe->SetColor("_ColorBg", {1, 0, 0, 1});
  auto& cover = engine().system<CoverOverlay>();
  cover.Show(wipe);
  struct Case {
    float size;
    bool centreCovered, cornerCovered;
  };
  for (Case c : {Case{25, false, false}, Case{2, false, true}, Case{0, true, true}}) {
    SCOPED_TRACE(c.size);
    // The material is changed after Show and the next picture follows, so the overlay draws with
    // this same object and not with a copy.
    wipe->SetFloat("_brushSize", c.size);
    Picture img = Shoot();
    EXPECT_EQ(At(img, 0, 0).r > 200, c.centreCovered);
    EXPECT_EQ(At(img, 5, 9.4f).r > 200, c.cornerCovered);
  }
  cover.Hide();
  // The last size covered the whole view, so blue here can come only from Hide.
  EXPECT_EQ(At(Shoot(), 5, 9.4f).b, 255);
}

TEST_F(RenderMaterialTest, TheShineLightsABandThatSweepsAcross) {
  auto shine = Resources::Load<Material>("shine");
  ASSERT_TRUE(shine);
  auto* button = Square("button", {0, 0.5f, 0, 1}, {0, 0, 0}, 20);
  button->sharedMaterial = shine->Clone();
  const auto& m = button->sharedMaterial;
  m->SetFloat("_ShineLocation", 0);  // wholly off the left edge: the sprite as it is
  Picture before = Shoot();
  EXPECT_EQ(At(before, -2, 0).g, 128);
  EXPECT_EQ(At(before, 2, 0).g, 128);
  // Part way: the band lies somewhere across the middle, brighter than the sprite, not everywhere.
  m->SetFloat("_ShineLocation", 0.45f);
  Picture during = Shoot();
  int lit = 0, plain = 0;
  // The sprite has no red of its own, so red above 60 marks the band. Of the 41 samples across the
  // view, some must be lit, but fewer than half.
  for (float x = -5; x <= 5; x += 0.25f) (At(during, x, 0).r > 60 ? lit : plain)++;
  EXPECT_GT(lit, 0);
  EXPECT_GT(plain, lit);
}

TEST_F(RenderMaterialTest, UnknownShaderIsReportedAndDrawsAsASprite) {
  ExpectErrors();
  auto m = std::make_shared<Material>("no-such-shader");
  Square("a", {0, 1, 0, 1}, {0, 0, 0})->sharedMaterial = m;
  // The fallback still draws the sprite in its own colour, so a wrong shader name costs the effect
  // and not the picture.
  EXPECT_EQ(At(Shoot(), 0, 0).g, 255);
  EXPECT_TRUE(console().Contains("no shader named 'no-such-shader'"));
}

TEST_F(RenderMaterialTest, WritableTextureUploadsOnlyTheChangedRectangle) {
  auto tex = std::make_shared<Texture>(200, 200, Color{0, 0, 0, 1});
  auto* r = Make("surface")->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::Create(tex);  // 2 x 2 units at the origin
  Shoot();
  // The first picture has already uploaded the full texture, so the differences taken from here
  // count the later changes alone.
  std::uint64_t before = Texture::UploadedPixels();

  // Paint the lower left 30 x 20 pixels white and upload only them.
  RectInt rect{0, 0, 30, 20};
  std::vector<Color> white(30 * 20, Color::White());
  tex->SetPixels(rect, white);
  tex->Apply(rect);
  Picture img = Shoot();
  EXPECT_EQ(Texture::UploadedPixels() - before, 600u);
  // At 100 pixels a unit this point is pixel (10, 5), counted from the lower left, inside the 30 x
  // 20 corner.
  EXPECT_EQ(At(img, -0.9f, -0.95f).r, 255);  // inside the painted corner
  EXPECT_EQ(At(img, 0.5f, 0.5f).r, 0);
  // The last pixel inside the rectangle, which shows that its far edges are not cut by one.
  EXPECT_EQ(tex->GetPixel(29, 19), Color::White());

  // Two rectangles before one draw travel as their union; pixels set without Apply stay put.
  before = Texture::UploadedPixels();
  tex->SetPixel(100, 100, Color::White());
  tex->Apply({10, 10, 10, 10});
  tex->Apply({40, 10, 10, 20});
  Shoot();
  // The union runs from 10 to 50 in x and from 10 to 30 in y, so 800 pixels travel, although the
  // two rectangles alone hold 100 + 200.
  EXPECT_EQ(Texture::UploadedPixels() - before, 40u * 20u);
  // Pixel (100, 100) lies at the sprite's centre and outside that union, so it stays black on
  // screen although it is white in memory.
  EXPECT_EQ(At(Shoot(), 0, 0).r, 0);
}

}  // namespace
}  // namespace oj
