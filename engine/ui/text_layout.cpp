/*
 * Turns a string into placed glyphs. LayOutText parses the tags into coloured characters once,
 * then LayOutAt lays them out at one size, and best fit repeats that step in a binary search.
 * Inside LayOutAt, Split cuts the characters into words, spaces and line breaks, Wrap fills lines
 * with indices of those characters, and the rest aligns the lines and moves a pen along each. The
 * indices are only valid for the character vector they were made from, so the same one must be
 * passed throughout.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"

namespace oj {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces: a line may break between any two of their characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) ||                                  // kana
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||  // ideographs
         (c >= 0x3001 && c <= 0x303F) ||                                  // CJK punctuation
         (c >= 0xFF01 && c <= 0xFF60);                                    // full-width forms
}

// Marks that never start a line: they stay with the character before them.
bool NeverStartsLine(char32_t c) {
  static constexpr char32_t kMarks[] = {U'、', U'。', U'，', U'．', U'」', U'』', U'）', U'！', U'？',
                                        U'ー', U'ッ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ャ', U'ュ', U'ョ',
                                        U'…',  U'!',  U'?',  U'.',  U',',  U')',  U':',  U';'};
  return std::find(std::begin(kMarks), std::end(kMarks), c) != std::end(kMarks);
}

struct Segment {
  enum Kind { Word, Space, Newline } kind;
  size_t begin = 0, end = 0;  // indices into the characters
  float width = 0;
};

float Advance(const Font* font, int px, char32_t c, char32_t prev) {
  if (!font) return px * 0.5f;
  float a = font->GlyphAt(c, px).advance;
  if (prev) a += font->Kerning(prev, c, px);
  return a;
}

float RunWidth(const Font* font, int px, const std::vector<StyledChar>& chars, size_t b, size_t e) {
  float w = 0;
  for (size_t i = b; i < e; ++i) w += Advance(font, px, chars[i].codepoint, i > b ? chars[i - 1].codepoint : 0);
  return w;
}

// Each character lands in exactly one segment, in order, and Wrap cuts a segment only if it alone
// is wider than the box. "go now" gives a word, a space and a word; "日本。" gives "日" and "本。".
std::vector<Segment> Split(const Font* font, int px, const std::vector<StyledChar>& chars) {
  std::vector<Segment> out;
  size_t i = 0;
  while (i < chars.size()) {
    char32_t c = chars[i].codepoint;
    Segment s{Segment::Word, i, i + 1};
    if (c == U'\n') {
      s.kind = Segment::Newline;
    } else if (IsSpace(c)) {
      s.kind = Segment::Space;
      while (s.end < chars.size() && IsSpace(chars[s.end].codepoint)) ++s.end;
    } else if (BreaksAnywhere(c)) {
      while (s.end < chars.size() && NeverStartsLine(chars[s.end].codepoint)) ++s.end;
    } else {
      while (s.end < chars.size()) {
        char32_t n = chars[s.end].codepoint;
        // A closing mark such as 。 stays attached to a Latin word, because a break before it would
        // let it start a line.
        if (n == U'\n' || IsSpace(n) || (BreaksAnywhere(n) && !NeverStartsLine(n))) break;
        ++s.end;
      }
    }
    s.width = s.kind == Segment::Newline ? 0 : RunWidth(font, px, chars, s.begin, s.end);
    out.push_back(s);
    i = s.end;
  }
  return out;
}

struct Line {
  std::vector<size_t> chars;  // indices of the characters on the line, trailing spaces dropped
  float width = 0;
};

struct Lines {
  std::vector<Line> lines;
  bool splitWord = false;  // a word wider than the box had to be cut
};

// Greedy fill: spaces wait in a list until a word follows on the same line, so trailing ones never
// count towards its width. In a box of 100, a word of 60, a space of 10 and a word of 40 make 110,
// so the second word wraps and the space is dropped.
Lines Wrap(const Font* font, int px, const std::vector<StyledChar>& chars, bool wrap, float boxWidth) {
  Lines out;
  out.lines.emplace_back();
  auto segs = Split(font, px, chars);
  float width = 0;             // of the current line, with its trailing spaces
  std::vector<size_t> spaces;  // trailing spaces not yet committed to the line
  float spaceWidth = 0;
  bool wrapped = false;  // the current line began at a wrap, so spaces before its first word go
  auto newLine = [&] {
    out.lines.back().width = width;
    out.lines.emplace_back();
    width = 0;
    spaces.clear();
    spaceWidth = 0;
  };
  auto commitSpaces = [&] {
    for (size_t i : spaces) out.lines.back().chars.push_back(i);
    width += spaceWidth;
    spaces.clear();
    spaceWidth = 0;
  };
  constexpr float kSlack = 0.01f;  // canvas units; rounding of the font's metrics
  for (const auto& s : segs) {
    if (s.kind == Segment::Newline) {
      newLine();
      // Spaces after an explicit line break are kept as an indent; those at a wrap are dropped.
      wrapped = false;
      continue;
    }
    if (s.kind == Segment::Space) {
      for (size_t i = s.begin; i < s.end; ++i) spaces.push_back(i);
      spaceWidth += s.width;
      continue;
    }
    bool lineEmpty = out.lines.back().chars.empty();
    if (wrap && !lineEmpty && width + spaceWidth + s.width > boxWidth + kSlack) {
      newLine();
      lineEmpty = true;
      wrapped = true;
    }
    if (!lineEmpty || !wrapped) commitSpaces();
    spaces.clear();
    spaceWidth = 0;
    if (wrap && s.width > boxWidth + kSlack) {
      // A word longer than the line: cut it between characters.
      out.splitWord = true;
      for (size_t i = s.begin; i < s.end; ++i) {
        float a = Advance(font, px, chars[i].codepoint, i > s.begin ? chars[i - 1].codepoint : 0);
        // An empty line takes its character even when that is wider than the box, so each line of
        // a cut word gets at least one and no blank lines appear.
        if (!out.lines.back().chars.empty() && width + a > boxWidth + kSlack) newLine();
        out.lines.back().chars.push_back(i);
        width += a;
      }
      continue;
    }
    for (size_t i = s.begin; i < s.end; ++i) out.lines.back().chars.push_back(i);
    width += s.width;
  }
  out.lines.back().width = width;
  return out;
}

TextLayout LayOutAt(const std::vector<StyledChar>& chars, const TextSettings& st, int px, Vec2 box) {
  TextLayout out;
  out.fontSize = px;
  const Font* font = st.font;
  Lines wrapped = Wrap(font, px, chars, st.wrap, box.x);
  float ascent = font ? font->Ascent(px) : px * 0.8f;
  float descent = font ? font->Descent(px) : px * 0.2f;
  float lineHeight = (font ? font->LineHeight(px) : px * 1.2f) * st.lineSpacing;
  size_t n = wrapped.lines.size();
  // Line spacing counts only between lines: without a font, three lines at size 10 and spacing 1
  // take 8 + 2 + 12 * 2 = 34. Wrap returns at least one line, so n - 1 cannot underflow.
  float height = ascent + descent + lineHeight * static_cast<float>(n - 1);
  float widest = 0;
  for (auto& l : wrapped.lines) widest = std::max(widest, l.width);
  out.extent = {widest, height};
  out.fits = !wrapped.splitWord && height <= box.y + 0.01f && widest <= box.x + 0.01f;

  // Relies on TextAnchor listing its values row by row from the top, each row left to right: 5
  // gives column 2 and row 1, the right edge at middle height.
  int a = static_cast<int>(st.alignment);
  float hx = (a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
  float vy = (a / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
  // Negative when the text is taller than the box: a height of 140 in 100, centred, gives -20, so
  // it spills equally at both ends.
  float top = (box.y - height) * vy;
  for (size_t li = 0; li < n; ++li) {
    const Line& line = wrapped.lines[li];
    std::u32string text;
    for (size_t i : line.chars) text.push_back(chars[i].codepoint);
    out.lines.push_back(text);
    float x = (box.x - line.width) * hx;
    float baseline = -(top + ascent + lineHeight * static_cast<float>(li));
    char32_t prev = 0;
    for (size_t i : line.chars) {
      char32_t c = chars[i].codepoint;
      if (prev && font) x += font->Kerning(prev, c, px);
      prev = c;
      Font::Glyph g = font ? font->GlyphAt(c, px) : Font::Glyph{true, px * 0.5f, 0, px * 0.5f, 0, px * 0.7f};
      // A space moves the pen and takes part in kerning but yields no glyph.
      if (!IsSpace(c)) {
        LaidGlyph lg;
        lg.codepoint = c;
        lg.color = chars[i].color;
        lg.origin = {x, baseline};
        lg.minX = g.minX;
        lg.maxX = g.maxX;
        lg.minY = g.minY;
        lg.maxY = g.maxY;
        lg.line = static_cast<int>(li);
        out.glyphs.push_back(lg);
      }
      x += g.advance;
    }
  }
  return out;
}

// The colour that a tag's value names, if it is one.
bool TagColor(std::u32string_view value, Color* out) {
  std::string v = EncodeUtf8(value);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return ParseColor(v.c_str(), out);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length; 0 marks a byte that cannot start a
    // character, such as a stray continuation byte.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc >> 6) != 2) ok = false;
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    static constexpr char32_t kMinOf[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || cp < kMinOf[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
      // Skips one byte, not the whole sequence, so that a good character right after a broken one
      // is still read.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::vector<StyledChar> ParseRichText(std::string_view text, Color base, bool rich) {
  std::u32string s = DecodeUtf8(text);
  std::vector<StyledChar> out;
  std::vector<Color> stack{base};
  static const std::u32string kOpen = U"<color=", kClose = U"</color>";
  size_t i = 0;
  while (i < s.size()) {
    if (rich && s[i] == U'<') {
      if (s.compare(i, kClose.size(), kClose) == 0) {
        // The base colour stays at the bottom, so the stack is never empty when its top is read; a
        // surplus closing tag is swallowed without effect.
        if (stack.size() > 1) stack.pop_back();
        i += kClose.size();
        continue;
      }
      if (s.compare(i, kOpen.size(), kOpen) == 0) {
        // Without a closing bracket or a readable colour, control falls through and the opening
        // bracket is output as plain text.
        size_t end = s.find(U'>', i);
        Color c;
        if (end != std::u32string::npos &&
            TagColor(std::u32string_view(s).substr(i + kOpen.size(), end - i - kOpen.size()), &c)) {
          c.a *= base.a;  // the text's own alpha (a fade) still applies
          stack.push_back(c);
          i = end + 1;
          continue;
        }
      }
    }
    // Dropping carriage returns makes CR LF a single line break.
    if (s[i] != U'\r') out.push_back({s[i], stack.back()});
    ++i;
  }
  return out;
}

std::vector<std::string> TextLayout::LinesUtf8() const {
  std::vector<std::string> out;
  for (auto& l : lines) out.push_back(EncodeUtf8(l));
  return out;
}

TextLayout LayOutText(std::string_view text, const TextSettings& st, Vec2 box) {
  auto chars = ParseRichText(text, st.color, st.rich);
  if (!st.bestFit) return LayOutAt(chars, st, std::max(1, st.fontSize), box);
  // Keeps the range usable when the limits are swapped: a minimum of 50 and a maximum of 30 give
  // 30 to 30.
  int lo = std::max(1, std::min(st.minSize, st.maxSize)), hi = std::max(lo, st.maxSize);
  // The largest size in the range whose layout fits; the smallest when none does.
  TextLayout best = LayOutAt(chars, st, lo, box);
  if (!best.fits) return best;
  while (lo < hi) {
    // Rounded up so that the range shrinks at each step: with lo 20 and hi 21, mid is 21, whereas
    // 20 would fit and leave lo unchanged for ever. The search relies on smaller sizes fitting
    // whenever a larger one does.
    int mid = (lo + hi + 1) / 2;
    TextLayout t = LayOutAt(chars, st, mid, box);
    if (t.fits) {
      lo = mid;
      best = std::move(t);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace oj
