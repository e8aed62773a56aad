/*
 * Chooses a face from the code points of a text, finds that face's file, and opens one SDL_ttf
 * handle per face and pixel size. Pick uses Get and Covers for text without Hangul or CJK
 * characters. Get goes through FileFor, which starts SDL_ttf if needed and remembers what Locate
 * found. Both static maps keep failures as well, so a missing font is neither searched for nor
 * logged again.
 */
#include "engine/render/fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/log.h"

namespace oj {

namespace {

std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length; a byte that fits no pattern counts as one
    // character. For C3 A9, C3 >> 5 is 6, so n is 2 and cp starts as 3; the next byte adds 0x29,
    // giving 0xE9.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1f : n == 3 ? c & 0x0f : c & 0x07;
    // The size check ends a sequence cut off by the end of the text, which then yields the bits
    // gathered so far.
    for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3f);
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
// Covers CJK punctuation and kana, the main block of ideographs, and the full-width forms.
bool IsCjk(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Runs fontconfig's matcher for a fixed pattern; the pattern never comes from outside.
std::string Match(const char* pattern) {
  std::string cmd = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    std::array<char, 512> buf{};
    while (fgets(buf.data(), static_cast<int>(buf.size()), p)) out += buf.data();
    pclose(p);
  }
  return out;
}

struct FaceFile {
  std::string path;
  long index = 0;  // face inside a collection file
};

FaceFile Locate(FontFace face) {
  std::error_code ec;
  if (face == FontFace::Latin) {
    for (const char* p : {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                          "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.otf"})
      if (std::filesystem::is_regular_file(p, ec)) return {p, 0};
    std::string m = Match("Quicksand:bold");
    // fc-match names its nearest font even when the wanted family is not installed, so the answer
    // counts only if the path contains the name.
    if (m.find("Quicksand") != std::string::npos) return {m, 0};
    return {};
  }
  std::string path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
  if (!std::filesystem::is_regular_file(path, ec)) {
    path = Match("Noto Sans CJK KR:bold");
    if (path.find("CJK") == std::string::npos) return {};
  }
  // The collection holds one face per region; pick the one named for the language.
  const char* want = face == FontFace::Korean ? "KR" : "JP";
  // Opening an index past the last face fails and ends the loop early; the size 12 matters little,
  // as only the family name is read.
  for (long i = 0; i < 10; ++i) {
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 12, i);
    if (!f) break;
    const char* family = TTF_FontFaceFamilyName(f);
    bool hit = family && std::string(family).find(want) != std::string::npos;
    TTF_CloseFont(f);
    if (hit) return {path, i};
  }
  return {path, 0};
}

// The returned reference stays valid as other faces are added, because std::map does not move its
// entries.
const FaceFile& FileFor(FontFace face) {
  static std::map<FontFace, FaceFile> files;
  auto it = files.find(face);
  if (it == files.end()) {
    if (!TTF_WasInit()) TTF_Init();
    it = files.emplace(face, Locate(face)).first;
    if (it->second.path.empty())
      LogError(face == FontFace::Latin ? "no Quicksand Bold font: install the package fonts-quicksand"
                                       : "no Noto Sans CJK font: install the package fonts-noto-cjk");
  }
  return it->second;
}

}  // namespace

FontFace Fonts::Pick(std::string_view utf8) {
  bool japanese = false;
  for (char32_t c : Decode(utf8)) {
    // One Hangul character decides at once, even after ideographs, so Korean text mixed with
    // Chinese characters gets the Korean face.
    if (IsHangul(c)) return FontFace::Korean;
    if (IsCjk(c)) japanese = true;
  }
  if (japanese) return FontFace::Japanese;
  TTF_Font* latin = Get(FontFace::Latin, 32);
  if (latin && !Covers(latin, utf8)) return FontFace::Japanese;  // the CJK font has Latin and more
  return FontFace::Latin;
}

TTF_Font* Fonts::Get(FontFace face, int pixelSize) {
  static std::map<std::pair<FontFace, int>, TTF_Font*> open;
  auto key = std::make_pair(face, pixelSize);
  if (auto it = open.find(key); it != open.end()) return it->second;
  const FaceFile& file = FileFor(face);
  TTF_Font* f = file.path.empty() ? nullptr : TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
  if (!file.path.empty() && !f) LogError("cannot open the font " + file.path + ": " + TTF_GetError());
  open[key] = f;
  return f;
}

std::u32string Fonts::Decode(std::string_view utf8) {
  std::vector<char32_t> cps = oj::Decode(utf8);
  return {cps.begin(), cps.end()};
}

std::string Fonts::FileOf(FontFace face) { return FileFor(face).path; }

bool Fonts::Covers(TTF_Font* font, std::string_view utf8) {
  for (char32_t c : Decode(utf8)) {
    // Spaces and line breaks need no ink, so a missing glyph for them does not reject the font.
    if (c == '\n' || c == ' ') continue;
    if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) return false;
  }
  return true;
}

}  // namespace oj
