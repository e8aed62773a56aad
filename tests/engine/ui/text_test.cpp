/*
 * Lays out short texts directly through LayOutText, then once through a Text component on a
 * canvas, and checks where lines break, how glyphs are placed and coloured, and which size is
 * picked. Most cases start from In, change a field or two of the settings and read the result back
 * as lines or glyphs. The last case follows the longer path, from component to UI draw list, where
 * canvas scaling and outlines come in.
 */
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace oj::test {
namespace {

class UiTextTest : public UiTest {
 protected:
  // The settings hold a bare pointer taken from what Font::Named returns, so the font must be
  // owned elsewhere for as long as the settings are in use.
  static TextSettings In(const char* fontName, int size = 40) {
    TextSettings s;
    s.font = Font::Named(fontName).get();
    s.fontSize = size;
    return s;
  }
};

// The separator goes before each line except the first: {"ab", "cd"} with " " gives "ab cd", and
// an empty list gives "".
std::string Join(const std::vector<std::string>& lines, const std::string& sep) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? sep : "") + lines[i];
  return out;
}

TEST_F(UiTextTest, WrapsEachLanguageAtItsOwnBreaksWithTheRightFont) {
  struct Case {
    const char* language;
    const char* font;
    std::string text;
    // Languages that wrap at spaces lose that space at a break, so it has to be put back. The
    // Japanese sample has no spaces, and its lines join with nothing between them.
    const char* joiner;  // what the wrap removed between lines
  };
  const Case cases[] = {
      {"English", Font::kLatin, "Drag every pencil back into its case before the bell rings", " "},
      {"Vietnamese", Font::kLatin, "Hãy kéo từng cây bút chì vào hộp trước khi chuông reo nhé", " "},
      {"Korean", Font::kCjk, "종이 울리기 전에 연필을 모두 필통에 다시 넣어 주세요", " "},
      {"Japanese", Font::kCjk, "ベルが鳴る前に、えんぴつを全部ケースに戻してください。", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    TextSettings s = In(c.font);
    ASSERT_NE(s.font, nullptr);
    // The fonts are checked before the layout, so that a missing glyph is reported by code point
    // rather than showing up as an odd width. Spaces are exempt, since they need no picture.
    for (char32_t cp : DecodeUtf8(c.text))
      EXPECT_TRUE(cp == U' ' || s.font->GlyphAt(cp, 40).provided)
          << "missing U+" << std::hex << static_cast<unsigned>(cp);
    TextLayout l = LayOutText(c.text, s, {400, 1000});
    // At least three lines means at least two breaks, enough for the joining check below to prove
    // something.
    EXPECT_GE(l.lines.size(), 3u);
    EXPECT_TRUE(l.fits);
    // The hundredth above the box width leaves room for float rounding.
    EXPECT_LE(l.extent.x, 400.01f);
    // Nothing is lost or cut inside a word: the lines put back together give the text.
    EXPECT_EQ(Join(l.LinesUtf8(), c.joiner), c.text);
    for (auto& line : l.LinesUtf8()) {
      EXPECT_NE(line.front(), ' ');
      EXPECT_NE(line.back(), ' ');
    }
  }
  // Japanese punctuation stays with the character before it.
  TextLayout jp = LayOutText("あいうえおかきくけこ、さしすせそ。", In(Font::kCjk), {200, 1000});
  // rfind with position 0 looks at the start of the line and nowhere else, so it returns 0 exactly
  // when the line begins with the mark.
  for (auto& line : jp.LinesUtf8()) EXPECT_NE(line.rfind("、", 0), 0u) << line;
}

TEST_F(UiTextTest, LineBreaksAlignmentAndLineSpacing) {
  TextSettings s = In(Font::kLatin);
  s.alignment = TextAnchor::UpperRight;
  TextLayout l = LayOutText("one\ntwo two", s, {600, 400});
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_EQ(l.LinesUtf8()[0], "one");
  // Right-aligned lines end at the box's right edge.
  float rightmost = 0;
  for (auto& g : l.glyphs)
    if (g.line == 0) rightmost = std::max(rightmost, g.origin.x + s.font->GlyphAt(g.codepoint, 40).advance);
  EXPECT_NEAR(rightmost, 600, 0.5);
  // The first and last glyphs lie on different lines, so the difference of their origins is one
  // line step. Doubling lineSpacing has to double it.
  float gap = l.glyphs.back().origin.y - l.glyphs.front().origin.y;
  s.lineSpacing = 2;
  TextLayout wide = LayOutText("one\ntwo two", s, {600, 400});
  EXPECT_NEAR(wide.glyphs.back().origin.y - wide.glyphs.front().origin.y, 2 * gap, 0.01);
  // A word longer than the box is cut between characters rather than spilling over.
  TextLayout cut = LayOutText("Supercalifragilistic", In(Font::kLatin), {120, 400});
  EXPECT_GT(cut.lines.size(), 1u);
  // A layout that had to cut a word reports that it does not fit, although its width stays within
  // the box.
  EXPECT_FALSE(cut.fits);
  EXPECT_LE(cut.extent.x, 120.01f);
}

TEST_F(UiTextTest, ColourTagsColourTheirRunsAndOtherTagsStayAsWritten) {
  TextSettings s = In(Font::kLatin);
  s.color = {0, 0, 1, 0.5f};
  TextLayout l = LayOutText("<color=#ff0000>ab<color=#00ff00cc>c</color>d</color>e <b>f</b>", s, {2000, 400});
  ASSERT_EQ(l.lines.size(), 1u);
  EXPECT_EQ(l.LinesUtf8()[0], "abcde <b>f</b>");
  ASSERT_GE(l.glyphs.size(), 5u);
  // Consumed tags leave no glyphs, so index i is the i-th visible character: 0 is 'a', 2 is 'c', 3
  // is 'd' and 4 is 'e'.
  auto colour = [&](size_t i) { return l.glyphs[i].color; };
  EXPECT_EQ(colour(0), (Color{1, 0, 0, 0.5f}));
  // The tag's alpha is multiplied by the base alpha: cc is 204/255 = 0.8, times 0.5 gives 0.4. A
  // tag without alpha counts as 1, which is why 'a' keeps 0.5.
  EXPECT_EQ(colour(2), (Color{0, 1, 0, 0.8f * 0.5f}));
  // Tags nest: closing the green run goes back to the red around it, not to the base colour.
  EXPECT_EQ(colour(3), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(colour(4), s.color);
  // Plain text mode shows the tags; a broken colour is shown as written.
  s.rich = false;
  EXPECT_EQ(LayOutText("<color=#ff0000>x</color>", s, {2000, 400}).LinesUtf8()[0], "<color=#ff0000>x</color>");
  s.rich = true;
  EXPECT_EQ(LayOutText("<color=#zz>x", s, {2000, 400}).LinesUtf8()[0], "<color=#zz>x");
  // Bad UTF-8 turns into replacement characters, never into a crash or lost text.
  EXPECT_EQ(DecodeUtf8("a\xff\xc3"), (std::u32string{U'a', 0xFFFD, 0xFFFD}));
}

TEST_F(UiTextTest, BestFitTakesTheLargestSizeThatFits) {
  TextSettings s = In(Font::kLatin);
  s.bestFit = true;
  s.minSize = 10;
  s.maxSize = 90;
  std::string text = "Amazing! You finished the whole kitchen in no time at all";
  Vec2 box{500, 200};
  TextLayout l = LayOutText(text, s, box);
  EXPECT_TRUE(l.fits);
  EXPECT_LT(l.fontSize, 90);
  EXPECT_GT(l.fontSize, 10);
  TextSettings bigger = s;
  bigger.bestFit = false;
  // One size up must fail, which shows that the size found was the largest and not just one that
  // fits.
  bigger.fontSize = l.fontSize + 1;
  EXPECT_FALSE(LayOutText(text, bigger, box).fits);
  EXPECT_EQ(LayOutText("Go", s, box).fontSize, 90);
  EXPECT_EQ(LayOutText(text, s, {40, 20}).fontSize, 10);  // nothing fits: the smallest
}

TEST_F(UiTextTest, TextComponentDrawsOutlinesBehindFillsAtScreenScale) {
  GameObject* canvas = MakeCanvas(540, 960);
  RectTransform* rt = Rect("title", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200});
  auto* text = rt->gameObject().AddComponent<Text>();
  text->text = "Hi!";
  text->fontSize = 80;
  text->outlineWidth = 4;
  text->alignment = TextAnchor::MiddleCenter;
  UiDrawList list = ui().BuildDrawList();
  ASSERT_EQ(list.items.size(), 1u);
  const auto& glyphs = list.items[0].glyphs;
  // Three characters drawn twice: outlines at 0 to 2, fills at 3 to 5. The order matters, because
  // later glyphs are painted over earlier ones.
  ASSERT_EQ(glyphs.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(glyphs[i].outline, 0);
    EXPECT_EQ(glyphs[i + 3].outline, 0);
    EXPECT_EQ(glyphs[i + 3].pixelSize, 40);  // 80 canvas units at half scale
  }
  // Centred: the glyphs straddle the middle of the screen.
  EXPECT_LT(glyphs[3].corners[0].position.x, 270);
  EXPECT_GT(glyphs[5].corners[1].position.x, 270);
}

}  // namespace
}  // namespace oj::test
