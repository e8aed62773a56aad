// The colour-mixing table: the palette's mixing table and its blobs, a dip's colour and wrong
// moves, painting a region down to its threshold, and a release before the regions are ready.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/levels/level034/level34_all_phase.h"
#include "game/levels/level034/level34_brush.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

using C = Level34ColorType;

class Level034 : public KitTest {
 protected:
  // A palette at (0, -4), a brush resting at (4, 4) and two 2 x 2 regions, which the brush puts
  // at their fixed local spots after a second: orange at (-3, 4), black at (-3, 4.58).
  GameObject& Table() {
    GameObject& root = Load(R"(
name: root
children:
  - name: palette
    at: [0, -4]
    Level34_AllPhase: {colorRed: palette/red, colorYellow: palette/yellow, colorBlue: palette/blue,
                       colorOrange: palette/orange, colorGreen: palette/green, colorPurple: palette/purple,
                       colorBlack: palette/black}
    children:
      - {name: red, active: false, SpriteRenderer: {}}
      - {name: yellow, active: false, SpriteRenderer: {}}
      - {name: blue, active: false, SpriteRenderer: {}}
      - {name: orange, active: false, SpriteRenderer: {}}
      - {name: green, active: false, SpriteRenderer: {}}
      - {name: purple, active: false, SpriteRenderer: {}}
      - {name: black, active: false, SpriteRenderer: {}}
  - name: picture
    at: [-3, 3.64]
    children:
      - {name: orange, at: [0.01, 0.36], ScratchLayer: {brushSize: 1.0, IsAction: false}, ScratchProgress: {}}
      - {name: black, at: [0.01, 0.936], ScratchLayer: {brushSize: 1.0, IsAction: false}, ScratchProgress: {}}
  - name: brush
    at: [4, 4]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    Level34_Brush: {touch: ., trfCenter: ., trfDrop: palette, Level34: palette, trfOrange: picture/orange,
                    scratchCardOrange: picture/orange, eraseProgressOrange: picture/orange, trfBlack: picture/black,
                    scratchCardBlack: picture/black, eraseProgressBlack: picture/black, colorOrange: brush/orange,
                    colorBlack: brush/black, colorGreen: brush/green}
    children:
      - {name: orange, active: false}
      - {name: black, active: false}
      - {name: green, active: false}
)");
    ScratchShape shape;
    shape.min = {-1, -1};
    shape.max = {1, 1};
    Find(root, "picture/orange")->GetComponent<ScratchLayer>()->SetShape(shape);
    Find(root, "picture/black")->GetComponent<ScratchLayer>()->SetShape(shape);
    palette = Find(root, "palette")->GetComponent<Level34_AllPhase>();
    brush = Find(root, "brush")->GetComponent<Level34_Brush>();
    Count(brush);
    return root;
  }
  std::vector<std::string> ShownBlobs(GameObject& root) {
    std::vector<std::string> shown;
    for (Transform* t : Find(root, "palette")->transform().children())
      if (t->gameObject().activeSelf()) shown.push_back(t->gameObject().name());
    return shown;
  }
  // Lets go over the palette; the brush is back home after that.
  void Dip() {
    Drag({4, 4}, {0.3f, -3.8f});
    Seconds(0.3f);
  }
  // Paints the region at `centre` all over, still holding the brush, then lets go there.
  void Paint(Vec2 centre) {
    Press({4, 4});
    for (float y = centre.y - 1.2f; y <= centre.y + 1.21f; y += 0.3f) {
      MoveTo({centre.x - 1.3f, y}, 2);
      MoveTo({centre.x + 1.3f, y}, 2);
    }
    Release({centre.x + 1.3f, centre.y + 1.2f});
  }

  Level34_AllPhase* palette = nullptr;
  Level34_Brush* brush = nullptr;
};

TEST_F(Level034, PaletteMixesByItsTable) {
  struct Case {
    std::vector<C> squeezed;
    C result;
    std::vector<std::string> blobs;
  };
  const std::vector<Case> cases = {
      {{C::Red}, C::Red, {"red"}},
      {{C::Red, C::Yellow}, C::Orange, {"orange"}},
      {{C::Yellow, C::Red}, C::Orange, {"orange"}},
      {{C::Red, C::Blue}, C::Purple, {"purple"}},
      {{C::Blue, C::Yellow}, C::Green, {"green"}},
      {{C::Red, C::Yellow, C::Blue}, C::Black, {"black"}},
      {{C::Blue, C::Red, C::Yellow}, C::Black, {"black"}},
      {{C::Yellow, C::Blue, C::Red}, C::Black, {"black"}},
      {{C::Red, C::Red}, C::Red, {"red"}},
      {{C::Red, C::Yellow, C::Red}, C::Orange, {"orange"}},
      {{C::Red, C::Yellow, C::Blue, C::Red}, C::Black, {"black"}},
      {{C::Orange}, C::Orange, {}},  // only a primary shows its blob on an empty palette
  };
  GameObject& root = Table();
  for (const Case& c : cases) {
    std::string name;
    for (C s : c.squeezed) {
      palette->AddColor(s);
      name += EnumName(s) + " ";
    }
    EXPECT_EQ(palette->CurrentColor, c.result) << name;
    EXPECT_EQ(ShownBlobs(root), c.blobs) << name;
    palette->OnClearColor();
    EXPECT_EQ(palette->CurrentColor, C::None);
    Seconds(0.6f);
    EXPECT_TRUE(ShownBlobs(root).empty()) << name;
  }
}

// A colour squeezed on again while its blob still fades from the last dip stays on show.
TEST_F(Level034, BlobSqueezedDuringItsFadeStays) {
  GameObject& root = Table();
  palette->AddColor(C::Red);
  palette->OnClearColor();
  Seconds(0.2f);
  palette->AddColor(C::Red);
  Seconds(0.5f);
  EXPECT_EQ(ShownBlobs(root), std::vector<std::string>{"red"});
  EXPECT_EQ(Find(root, "palette/red")->GetComponent<SpriteRenderer>()->color, Color::White());
}

// A dip takes the palette's colour onto the brush and wipes the palette; only a colour that a
// region still needs is a good dip, an empty palette included.
TEST_F(Level034, DipTakesThePaletteColourAndJudgesIt) {
  GameObject& root = Table();
  Seconds(1.1f);
  Dip();
  EXPECT_EQ(wrongMoves, 1);  // nothing on the palette
  palette->AddColor(C::Blue);
  palette->AddColor(C::Yellow);
  Seconds(0.3f);
  Dip();
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_EQ(brush->Color, C::Green);
  EXPECT_TRUE(Shown(root, "brush/green"));
  palette->AddColor(C::Red);
  palette->AddColor(C::Yellow);
  Seconds(0.3f);
  Dip();
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_EQ(brush->Color, C::Orange);
  EXPECT_EQ(palette->CurrentColor, C::None);
  EXPECT_TRUE(Shown(root, "brush/orange"));
  EXPECT_FALSE(Shown(root, "brush/green"));
  // With orange the brush paints only the orange region, and a release there marks it.
  Paint({-3, 4});
  EXPECT_TRUE(palette->CheckDoneOrange);
  EXPECT_FALSE(palette->CheckDoneBlack);
  EXPECT_FALSE(Reported(brush));
  EXPECT_FLOAT_EQ(brush->progressBlack, 1.0f);
  // Orange again, now that its region is painted, is a wrong move.
  palette->AddColor(C::Red);
  palette->AddColor(C::Yellow);
  Seconds(0.3f);
  Dip();
  EXPECT_EQ(wrongMoves, 3);
  palette->AddColor(C::Red);
  palette->AddColor(C::Yellow);
  palette->AddColor(C::Blue);
  Seconds(0.3f);
  Dip();
  EXPECT_EQ(wrongMoves, 3);
  EXPECT_EQ(brush->Color, C::Black);
  Paint({-3, 4.58f});
  EXPECT_TRUE(palette->CheckDoneBlack);
  EXPECT_TRUE(Reported(brush));
}

// Before the regions first report, a release marks nothing, and a brush with a wrong colour
// opens no surface.
TEST_F(Level034, NothingIsMarkedBeforeTheRegionsAreReady) {
  GameObject& root = Table();
  Drag({4, 4}, {4, 0});
  EXPECT_FALSE(palette->CheckDoneOrange);
  EXPECT_FALSE(palette->CheckDoneBlack);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(brush->progressOrange, 1.0f);
  EXPECT_EQ(Find(root, "picture/orange")->transform().localPosition(), Level34_Brush::kOrangeAt);
  Paint({-3, 4});
  EXPECT_FLOAT_EQ(brush->progressOrange, 1.0f);
  EXPECT_FALSE(palette->CheckDoneOrange);
}

}  // namespace
}  // namespace oj::test
