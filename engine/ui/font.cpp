#include "engine/ui/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "engine/render/glyph_cache.h"

namespace oj {

namespace {

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  return TTF_Init() == 0;
}

struct SystemFont {
  const char* name;
  const char* file;
  int face;
};

// The fonts of the game, as the system's font packages install them.
constexpr SystemFont kSystemFonts[] = {
    {Font::kLatin, "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 0},
    {Font::kCjk, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0},  // face 0: the Japanese forms
};

std::shared_ptr<Asset> LoadFontAsset(const std::string& name, const AssetScope& scope) {
  std::filesystem::path file;
  int face = 0;
  for (const auto& f : kSystemFonts)
    if (name == f.name) {
      file = f.file;
      face = f.face;
    }
  if (file.empty()) file = FindAssetFile(name, scope, "fonts", {".ttf", ".otf", ".ttc"});
  if (file.empty()) return nullptr;
  // Scenes in every folder name the same few fonts; one copy of a file serves them all while
  // any holds it (the CJK collection alone is 20 MB).
  static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> open;
  auto key = std::make_pair(file.lexically_normal().string(), face);
  if (auto it = open.find(key); it != open.end())
    if (auto shared = it->second.lock()) return shared;
  std::string error;
  auto font = Font::Open(file, face, &error);
  if (!font) {
    LogError("font '" + name + "': " + error);
    return nullptr;
  }
  font->SetName(name);
  open[key] = font;
  return font;
}

const bool kRegistered = [] {
  Resources::RegisterKind<Font>("font", LoadFontAsset);
  return true;
}();

}  // namespace

Font::~Font() {
  for (auto& [size, f] : sizes_) {
    GlyphCache::Shared().Forget(f);  // a later handle may get the same address
    TTF_CloseFont(f);
  }
}

std::shared_ptr<Font> Font::Open(const std::filesystem::path& file, int faceIndex, std::string* error) {
  if (!std::ifstream(file, std::ios::binary)) {
    if (error) *error = "cannot read " + file.string();
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  font->file_ = file;
  font->faceIndex_ = faceIndex;
  if (!font->Handle(32)) {
    if (error) *error = std::string("not a usable font: ") + TTF_GetError();
    return nullptr;
  }
  return font;
}

std::shared_ptr<Font> Font::Named(const std::string& name) { return Resources::Load<Font>(name); }

TTF_Font* Font::Handle(int pixelSize) const {
  pixelSize = std::max(1, pixelSize);
  if (auto it = sizes_.find(pixelSize); it != sizes_.end()) return it->second;
  if (!EnsureTtf()) return nullptr;
  // Each size reads the file as its glyphs are needed; a CJK collection is tens of megabytes, of
  // which a game's texts touch a small part.
  SDL_RWops* rw = SDL_RWFromFile(file_.string().c_str(), "rb");
  if (!rw) return nullptr;
  TTF_Font* f = TTF_OpenFontIndexRW(rw, 1, pixelSize, faceIndex_);
  if (f) sizes_[pixelSize] = f;
  return f;
}

Font::Glyph Font::GlyphAt(char32_t codepoint, int pixelSize) const {
  pixelSize = std::max(1, pixelSize);
  std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph g;
  if (TTF_Font* f = Handle(pixelSize)) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    g.provided = TTF_GlyphIsProvided32(f, codepoint) != 0;
    if (TTF_GlyphMetrics32(f, codepoint, &minx, &maxx, &miny, &maxy, &adv) == 0) {
      g.advance = static_cast<float>(adv);
      g.minX = static_cast<float>(minx);
      g.maxX = static_cast<float>(maxx);
      g.minY = static_cast<float>(miny);
      g.maxY = static_cast<float>(maxy);
    }
  }
  glyphs_[key] = g;
  return g;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
  TTF_Font* f = Handle(pixelSize);
  return f ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, left, right)) : 0.0f;
}

float Font::LineHeight(int pixelSize) const {
  TTF_Font* f = Handle(pixelSize);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(pixelSize);
}

float Font::Ascent(int pixelSize) const {
  TTF_Font* f = Handle(pixelSize);
  return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(pixelSize);
}

float Font::Descent(int pixelSize) const {
  TTF_Font* f = Handle(pixelSize);
  return f ? static_cast<float>(-TTF_FontDescent(f)) : 0.0f;
}

}  // namespace oj
