#include "engine/content/scene_loader.h"
#include "engine/render/sprite_sheet.h"
#include "tests/support/render_fixture.h"

namespace oj {
namespace {

class RenderSheetTest : public test::RenderTest {};

TEST(RenderSheetParse, SymbolsGiveBoxAndBorder) {
  auto symbols = ParseSymbols(R"(<svg xmlns="http://www.w3.org/2000/svg">
  <!-- <symbol id="commented" viewBox="0 0 1 1"/> -->
  <defs><symbol id="cup" viewBox="-90 -200 180 210"><circle r="5"/></symbol></defs>
  <symbol id='panel' viewBox="0,0,200,120" data-border="40 30 40 30"/>
</svg>)",
                              "a.svg");
  ASSERT_EQ(symbols.size(), 2u);
  EXPECT_EQ(symbols[0].id, "cup");
  EXPECT_EQ(symbols[0].x, -90);
  EXPECT_EQ(symbols[0].y, -200);
  EXPECT_EQ(symbols[0].width, 180);
  EXPECT_EQ(symbols[0].height, 210);
  EXPECT_EQ(symbols[1].border, Vec4(40, 30, 40, 30));

  struct Bad {
    const char* svg;
    const char* message;
  };
  for (Bad b :
       {Bad{R"(<svg><symbol id="a"/></svg>)", "a.svg:1: symbol 'a' needs a viewBox"},
        Bad{"<svg>\n<symbol viewBox='0 0 1 1'/></svg>", "a.svg:2: a symbol without an id"},
        Bad{R"(<svg><symbol id="a" viewBox="0 0 0 4"/></svg>)", "positive size"},
        Bad{R"(<svg><symbol id="a" viewBox="0 0 1 1"/><symbol id="a" viewBox="0 0 1 1"/></svg>)", "appears twice"}}) {
    try {
      ParseSymbols(b.svg, "a.svg");
      ADD_FAILURE() << "accepted " << b.svg;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(RenderSheetTest, SpritesSitAroundTheSymbolOrigin) {
  auto sheet = SpriteSheet::FromText(R"(<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="stand" viewBox="-50 -100 100 100"><rect x="-50" y="-100" width="100" height="100" fill="#f00"/></symbol>
  <symbol id="dot" viewBox="-10 -10 20 20"><circle r="10" fill="#0f0"/></symbol>
</svg>)",
                                     "t.svg", 2.0f);
  auto stand = sheet->Find("stand");
  ASSERT_TRUE(stand);
  EXPECT_FALSE(sheet->Find("nope"));
  // 1 x 1 units, pivot at the bottom middle; at density 2 a unit is 200 pixels.
  EXPECT_EQ(stand->pixelsPerUnit(), 200);
  EXPECT_EQ(stand->rect().width, 200);
  EXPECT_EQ(stand->rect().height, 200);
  EXPECT_EQ(stand->pivot(), Vec2(100, 0));
  EXPECT_EQ(stand->bounds(), (Bounds{{0, 0.5f}, {0.5f, 0.5f}}));
  // The pixels are where the rect says: red, premultiplied, opaque.
  const RectInt& r = stand->rect();
  Color c = stand->texture()->GetPixel(r.x + 100, r.y + 100);
  EXPECT_EQ(c, (Color{1, 0, 0, 1}));
  EXPECT_EQ(stand->texture()->GetPixel(r.x - 2, r.y + 100).a, 0);  // padding

  // Drawn at the origin, the sprite covers 0..1 upwards and not below.
  auto* s = Make("stand")->AddComponent<SpriteRenderer>();
  s->sprite = stand;
  Picture img = Shoot();
  EXPECT_EQ(At(img, 0, 0.5f).r, 255);
  EXPECT_EQ(At(img, 0, -0.3f).r, 0);
  EXPECT_EQ(s->bounds(), (Bounds{{0, 0.5f}, {0.5f, 0.5f}}));

  // Once drawn, the page keeps no CPU copy; reading a pixel brings the same pixels back.
  EXPECT_FALSE(stand->texture()->holdsPixels());
  EXPECT_EQ(stand->texture()->GetPixel(r.x + 100, r.y + 100), (Color{1, 0, 0, 1}));
  EXPECT_EQ(stand->texture()->GetPixel(r.x - 2, r.y + 100).a, 0);
  EXPECT_TRUE(stand->texture()->holdsPixels());
}

TEST_F(RenderSheetTest, WhatASymbolDrawsOutsideItsBoxStaysOutOfTheAtlas) {
  // The blot reaches far past its box; its neighbours on the page must keep their own pixels.
  auto sheet = SpriteSheet::FromText(R"(<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="blot" viewBox="-20 -20 40 40"><circle r="300" fill="#f00"/></symbol>
  <symbol id="a" viewBox="-20 -20 40 40"><rect x="-5" y="-5" width="10" height="10" fill="#0f0"/></symbol>
  <symbol id="b" viewBox="-20 -20 40 40"><rect x="-5" y="-5" width="10" height="10" fill="#0f0"/></symbol>
</svg>)",
                                     "t.svg", 1.0f);
  for (const char* name : {"a", "b"}) {
    SCOPED_TRACE(name);
    auto s = sheet->Find(name);
    ASSERT_TRUE(s);
    const RectInt& r = s->rect();
    EXPECT_EQ(s->texture()->GetPixel(r.x + 2, r.y + 2).a, 0);
    EXPECT_EQ(s->texture()->GetPixel(r.x + 20, r.y + 20), (Color{0, 1, 0, 1}));
  }
  auto blot = sheet->Find("blot");  // held: a sprite found by name lives only as long as its holder
  ASSERT_TRUE(blot);
  EXPECT_EQ(blot->texture()->GetPixel(blot->rect().x + 1, blot->rect().y + 1), (Color{1, 0, 0, 1}));
}

TEST(RenderSheetDraw, EachSymbolDrawnAloneKeepsWhatItUses) {
  // Symbols are drawn one by one; each must still find the styles, gradients and patterns of the
  // sheet, the symbols it places, and elements that sit inside other symbols.
  auto sheet =
      SpriteSheet::FromText(R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
  <style>.blue { fill: #00f }</style>
  <defs><linearGradient id="green"><stop offset="0" stop-color="#0f0"/><stop offset="1" stop-color="#0f0"/></linearGradient></defs>
  <symbol id="dot" viewBox="-10 -10 20 20"><circle r="10" class="blue"/></symbol>
  <symbol id="tree" viewBox="-10 -10 20 20"><rect id="leaf" x="-10" y="-10" width="20" height="20" fill="#f00"/></symbol>
  <symbol id="pair" viewBox="-20 -10 40 20"><use xlink:href="#dot" x="-20" y="-10" width="20" height="20"/><rect width="20" height="10" y="-5" fill="url(#green)"/></symbol>
  <symbol id="bush" viewBox="-10 -10 20 20"><use href="#leaf"/></symbol>
</svg>)svg",
                            "t.svg", 1.0f);
  EXPECT_TRUE(sheet->Has("pair"));
  EXPECT_FALSE(sheet->drawn());  // asking for a name draws nothing
  auto centre = [](const std::shared_ptr<Sprite>& s, int dx = 0) {
    const RectInt& r = s->rect();
    return s->texture()->GetPixel(r.x + r.width / 2 + dx, r.y + r.height / 2);
  };
  auto pair = sheet->Find("pair");
  ASSERT_TRUE(pair);
  EXPECT_TRUE(sheet->drawn());
  EXPECT_EQ(centre(pair, -10), (Color{0, 0, 1, 1}));  // the placed dot, in its class's colour
  EXPECT_EQ(centre(pair, 10), (Color{0, 1, 0, 1}));   // the gradient from the sheet's defs
  // Between sprites the page is transparent black, as premultiplied texels must be: anything
  // else adds a light line where filtering reaches past a sprite's edge.
  const RectInt& r = pair->rect();
  EXPECT_EQ(pair->texture()->GetPixel(r.x - 1, r.y + r.height / 2), (Color{0, 0, 0, 0}));
  auto bush = sheet->Find("bush");
  ASSERT_TRUE(bush);
  EXPECT_EQ(centre(bush), (Color{1, 0, 0, 1}));  // the leaf that lives inside the tree
  // Drawn on its own texture, a symbol is the same.
  auto dot = sheet->StandaloneTexture("dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->GetPixel(10, 10), (Color{0, 0, 1, 1}));
}

TEST(RenderSheetDraw, ASymbolThatCannotBeDrawnIsRefusedWithTheFile) {
  auto sheet = SpriteSheet::FromText(R"(<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="ok" viewBox="0 0 10 10"><rect width="10" height="10"/></symbol>
  <symbol id="broken" viewBox="0 0 10 10"><rect width="10" height="10"></symbol>
</svg>)",
                                     "broken.svg", 1.0f);
  try {
    sheet->Find("ok");
    ADD_FAILURE() << "a sheet with an unreadable symbol was drawn";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("broken.svg"), std::string::npos) << e.what();
  }
}

TEST_F(RenderSheetTest, NamesFindLevelSheetsSharedSheetsAndPictures) {
  AssetScope level{std::filesystem::path(OJ_SOURCE_DIR) / "tests/fixtures/render"};
  auto orange = Resources::Load<Sprite>("orange", level);
  ASSERT_TRUE(orange);
  EXPECT_NEAR(orange->bounds().min().y, -0.1f, 0.011f);  // its pivot sits near its bottom
  EXPECT_TRUE(Resources::Load<Sprite>("brushes/star"));
  EXPECT_FALSE(Resources::Load<Sprite>("orange"));  // no scope: no level sheet
  EXPECT_FALSE(Resources::Load<Sprite>("../secrets", level));
  auto brush = Resources::Load<Texture>("brushes/round");
  ASSERT_TRUE(brush);
  EXPECT_EQ(brush->width(), 200);

  // In content, a missing sprite is refused by name.
  try {
    LoadObject(engine().activeScene(), ParseYaml("{name: a, sprite: no-such-sprite}", "s.yaml"), level.folder);
    ADD_FAILURE() << "accepted a missing sprite";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("s.yaml:1: no sprite named 'no-such-sprite'"), std::string::npos) << e.what();
  }
}

TEST_F(RenderSheetTest, ObjectKeysSetUpTheRenderer) {
  auto& o = LoadObject(
      engine().activeScene(),
      ParseYaml("{name: a, sprite: plate, order: 4, sortingLayer: Item, color: '#ff000080', flip: [true, false]}",
                "s.yaml"),
      std::filesystem::path(OJ_SOURCE_DIR) / "tests/fixtures/render");
  auto* r = o.GetComponent<SpriteRenderer>();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->sprite);
  EXPECT_EQ(r->sortingOrder, 4);
  EXPECT_EQ(r->sortingLayerName, "Item");
  EXPECT_NEAR(r->color.a, 0.5f, 0.01f);
  EXPECT_TRUE(r->flipX);
  EXPECT_FALSE(r->flipY);
  EXPECT_THROW(
      LoadObject(engine().activeScene(), ParseYaml("{name: b, sprite: plate, sortingLayer: Nowhere}", "s.yaml"),
                 std::filesystem::path(OJ_SOURCE_DIR) / "tests/fixtures/render"),
      ContentError);
}

}  // namespace
}  // namespace oj
