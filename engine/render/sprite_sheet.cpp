#include "engine/render/sprite_sheet.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "platform/storage/file_io.h"

namespace oj {

namespace {

float artDensity = 1.0f;

constexpr int kPageSize = 2048;  // atlas page edge, pixels; larger sprites get a page of their own
constexpr int kPadding = 2;      // empty pixels around every sprite, so that filtering never bleeds

struct Tag {
  std::string name;
  std::map<std::string, std::string> attributes;
  size_t begin = 0, end = 0;  // offsets of '<' and one past '>'
  bool closing = false, selfClosing = false;
};

// Walks the tags of an XML text, skipping comments, CDATA, declarations and processing
// instructions. Enough for finding symbols; librsvg does the real parsing.
class TagScanner {
 public:
  explicit TagScanner(const std::string& text) : s_(text) {}

  bool Next(Tag* tag) {
    while (true) {
      size_t lt = s_.find('<', pos_);
      if (lt == std::string::npos) return false;
      if (s_.compare(lt, 4, "<!--") == 0) {
        pos_ = Skip(lt, "-->");
      } else if (s_.compare(lt, 9, "<![CDATA[") == 0) {
        pos_ = Skip(lt, "]]>");
      } else if (s_.compare(lt, 2, "<?") == 0) {
        pos_ = Skip(lt, "?>");
      } else if (s_.compare(lt, 2, "<!") == 0) {
        pos_ = Skip(lt, ">");
      } else {
        return ReadTag(lt, tag);
      }
    }
  }

 private:
  size_t Skip(size_t from, const char* until) {
    size_t e = s_.find(until, from);
    return e == std::string::npos ? s_.size() : e + std::char_traits<char>::length(until);
  }

  bool ReadTag(size_t lt, Tag* tag) {
    *tag = Tag{};
    tag->begin = lt;
    size_t i = lt + 1;
    if (i < s_.size() && s_[i] == '/') {
      tag->closing = true;
      ++i;
    }
    size_t nameStart = i;
    while (i < s_.size() && !std::isspace(static_cast<unsigned char>(s_[i])) && s_[i] != '>' && s_[i] != '/') ++i;
    tag->name = s_.substr(nameStart, i - nameStart);
    while (i < s_.size()) {
      while (i < s_.size() && std::isspace(static_cast<unsigned char>(s_[i]))) ++i;
      if (i >= s_.size()) break;
      if (s_[i] == '>') {
        ++i;
        break;
      }
      if (s_[i] == '/') {
        tag->selfClosing = true;
        ++i;
        continue;
      }
      size_t an = i;
      while (i < s_.size() && s_[i] != '=' && s_[i] != '>' && !std::isspace(static_cast<unsigned char>(s_[i]))) ++i;
      std::string attr = s_.substr(an, i - an);
      while (i < s_.size() && std::isspace(static_cast<unsigned char>(s_[i]))) ++i;
      std::string value;
      if (i < s_.size() && s_[i] == '=') {
        ++i;
        while (i < s_.size() && std::isspace(static_cast<unsigned char>(s_[i]))) ++i;
        if (i < s_.size() && (s_[i] == '"' || s_[i] == '\'')) {
          char q = s_[i++];
          size_t e = s_.find(q, i);
          if (e == std::string::npos) e = s_.size();
          value = s_.substr(i, e - i);
          i = e + 1;
        }
      }
      if (!attr.empty()) tag->attributes[attr] = value;
    }
    tag->end = std::min(i, s_.size());
    pos_ = tag->end;
    return true;
  }

  const std::string& s_;
  size_t pos_ = 0;
};

std::vector<float> Numbers(const std::string& text) {
  std::vector<float> out;
  std::string t = text;
  std::replace(t.begin(), t.end(), ',', ' ');
  std::istringstream in(t);
  float v;
  while (in >> v) out.push_back(v);
  return out;
}

std::string Fmt(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
  return buf;
}

std::map<std::string, std::weak_ptr<SpriteSheet>>& SheetCache() {
  static std::map<std::string, std::weak_ptr<SpriteSheet>> c;
  return c;
}

}  // namespace

void SetArtDensity(float density) { artDensity = density > 0 ? density : 1.0f; }
float ArtDensity() { return artDensity; }

std::vector<SymbolBox> ParseSymbols(const std::string& svg, const std::string& fileName) {
  std::vector<SymbolBox> out;
  TagScanner scan(svg);
  Tag tag;
  int line = 0;
  auto where = [&](const Tag& t) {
    line = 1 + static_cast<int>(std::count(svg.begin(), svg.begin() + static_cast<ptrdiff_t>(t.begin), '\n'));
    return fileName + ":" + std::to_string(line);
  };
  while (scan.Next(&tag)) {
    if (tag.closing || tag.name != "symbol") continue;
    SymbolBox b;
    auto id = tag.attributes.find("id");
    if (id == tag.attributes.end() || id->second.empty()) throw ContentError(where(tag), "a symbol without an id");
    b.id = id->second;
    auto vb = tag.attributes.find("viewBox");
    std::vector<float> n = vb == tag.attributes.end() ? std::vector<float>{} : Numbers(vb->second);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0)
      throw ContentError(where(tag), "symbol '" + b.id + "' needs a viewBox \"x y width height\" with a positive size");
    b.x = n[0];
    b.y = n[1];
    b.width = n[2];
    b.height = n[3];
    if (auto br = tag.attributes.find("data-border"); br != tag.attributes.end()) {
      auto m = Numbers(br->second);
      if (m.size() != 4) throw ContentError(where(tag), "symbol '" + b.id + "': data-border needs four numbers");
      b.border = {m[0], m[1], m[2], m[3]};
    }
    for (auto& o : out)
      if (o.id == b.id) throw ContentError(where(tag), "symbol '" + b.id + "' appears twice");
    out.push_back(std::move(b));
  }
  return out;
}

std::shared_ptr<SpriteSheet> SpriteSheet::Load(const std::filesystem::path& file) {
  std::string key = file.lexically_normal().string() + "@" + std::to_string(artDensity);
  auto& cache = SheetCache();
  if (auto it = cache.find(key); it != cache.end())
    if (auto s = it->second.lock()) return s;
  auto text = platform::ReadFile(file.string());
  if (!text) throw ContentError(file.string(), "cannot read the sprite sheet");
  auto sheet = FromText(*text, file.string(), artDensity);
  cache[key] = sheet;
  return sheet;
}

std::shared_ptr<SpriteSheet> SpriteSheet::FromText(const std::string& svg, const std::string& fileName, float density) {
  auto sheet = std::shared_ptr<SpriteSheet>(new SpriteSheet());
  sheet->file_ = fileName;
  sheet->svg_ = svg;
  sheet->density_ = density > 0 ? density : 1.0f;
  sheet->symbols_ = ParseSymbols(svg, fileName);
  // The root element: keep its namespace declarations, drop its size and box.
  TagScanner scan(svg);
  Tag tag;
  while (scan.Next(&tag))
    if (!tag.closing && tag.name == "svg") break;
  if (tag.name != "svg") throw ContentError(fileName, "not an SVG file");
  for (auto& [k, v] : tag.attributes)
    if (k.rfind("xmlns:", 0) == 0 && k != "xmlns:xlink") sheet->rootNamespaces_ += " " + k + "=\"" + v + "\"";
  size_t close = svg.rfind("</svg>");
  sheet->inner_ =
      tag.selfClosing || close == std::string::npos || close < tag.end ? "" : svg.substr(tag.end, close - tag.end);
  sheet->Build();
  return sheet;
}

void SpriteSheet::Build() {
  // Cells in pixels, tallest first, on shelves.
  std::vector<const SymbolBox*> order;
  for (auto& s : symbols_) order.push_back(&s);
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->height > b->height; });
  std::vector<std::vector<Placed>> pages;
  std::vector<int> pageHeights;
  int shelfX = 0, shelfY = 0, shelfH = 0;
  int shared = -1;  // the page that shelves are being filled on
  for (const SymbolBox* s : order) {
    int w = static_cast<int>(std::ceil(s->width * density_)) + 2 * kPadding;
    int h = static_cast<int>(std::ceil(s->height * density_)) + 2 * kPadding;
    if (w > kPageSize || h > kPageSize) {
      pages.push_back(
          {Placed{s, static_cast<int>(pages.size()), kPadding, kPadding, w - 2 * kPadding, h - 2 * kPadding}});
      pageHeights.push_back(h);
      continue;
    }
    if (shared < 0 || shelfX + w > kPageSize) {  // next shelf
      shelfY += shelfH;
      shelfX = 0;
      shelfH = 0;
    }
    if (shared < 0 || shelfY + h > kPageSize) {  // next page
      shared = static_cast<int>(pages.size());
      pages.emplace_back();
      pageHeights.push_back(0);
      shelfX = shelfY = shelfH = 0;
    }
    pages[static_cast<size_t>(shared)].push_back(
        Placed{s, shared, shelfX + kPadding, shelfY + kPadding, w - 2 * kPadding, h - 2 * kPadding});
    shelfX += w;
    shelfH = std::max(shelfH, h);
    pageHeights[static_cast<size_t>(shared)] = std::max(pageHeights[static_cast<size_t>(shared)], shelfY + shelfH);
  }
  for (size_t p = 0; p < pages.size(); ++p) {
    int width = 0;
    for (auto& it : pages[p]) width = std::max(width, it.x + it.w + kPadding);
    int height = pageHeights[p];
    pages_.push_back(Rasterise(pages[p], width, height));
    for (auto& it : pages[p]) {
      Entry e;
      e.page = static_cast<int>(p);
      e.rect = {it.x, height - it.y - it.h, it.w, it.h};  // rows from the bottom
      // The symbol's origin sits -x, -y SVG units from its box's top left corner.
      float pivotTop = -it.symbol->y * density_;
      e.pivot = {-it.symbol->x * density_, static_cast<float>(it.h) - pivotTop};
      e.border = it.symbol->border * density_;
      entries_[it.symbol->id] = e;
    }
  }
}

std::shared_ptr<Texture> SpriteSheet::Rasterise(const std::vector<Placed>& items, int width, int height) const {
  std::string doc = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"" +
                    rootNamespaces_ + " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                    "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\"><defs>" + inner_ +
                    "</defs>";
  for (size_t i = 0; i < items.size(); ++i) {
    const Placed& it = items[i];
    // The symbol's viewBox maps onto exactly its scaled size, so nothing is letterboxed. What
    // a symbol draws outside its box is clipped, so that it cannot paint over its neighbours.
    const std::string clip = "oj-box-" + std::to_string(i);
    const std::string box = "x=\"" + std::to_string(it.x) + "\" y=\"" + std::to_string(it.y) + "\" width=\"" +
                            Fmt(it.symbol->width * density_) + "\" height=\"" + Fmt(it.symbol->height * density_) +
                            "\"";
    doc += "<clipPath id=\"" + clip + "\"><rect " + box + "/></clipPath>";
    doc += "<use xlink:href=\"#" + it.symbol->id + "\" " + box + " clip-path=\"url(#" + clip + ")\"/>";
  }
  doc += "</svg>";

  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(doc.data()), doc.size(), &err);
  if (!handle) {
    std::string why = err ? err->message : "unknown error";
    if (err) g_error_free(err);
    throw ContentError(file_, "cannot parse the sprite sheet: " + why);
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok) {
    std::string why = err ? err->message : "unknown error";
    if (err) g_error_free(err);
    cairo_surface_destroy(surface);
    throw ContentError(file_, "cannot draw the sprite sheet: " + why);
  }
  cairo_surface_flush(surface);
  auto tex = std::make_shared<Texture>(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  auto px = tex->Pixels();
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    Rgba8* dst = px.data() + static_cast<ptrdiff_t>(height - 1 - y) * width;
    for (int x = 0; x < width; ++x) {
      std::uint32_t v = row[x];  // cairo: premultiplied ARGB in native byte order
      dst[x] = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v),
                static_cast<std::uint8_t>(v >> 24)};
    }
  }
  cairo_surface_destroy(surface);
  tex->premultiplied = true;
  tex->mipmaps = true;
  tex->SetName(file_);
  return tex;
}

std::shared_ptr<Sprite> SpriteSheet::Find(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  const Entry& e = it->second;
  auto sprite = std::make_shared<Sprite>(pages_[static_cast<size_t>(e.page)], e.rect, e.pivot,
                                         kPixelsPerUnit * density_, e.border);
  sprite->SetName(name);
  sprite->owner = shared_from_this();
  return sprite;
}

std::shared_ptr<Texture> SpriteSheet::StandaloneTexture(const std::string& name) {
  for (auto& s : symbols_) {
    if (s.id != name) continue;
    int w = std::max(1, static_cast<int>(std::ceil(s.width * density_)));
    int h = std::max(1, static_cast<int>(std::ceil(s.height * density_)));
    auto t = Rasterise({Placed{&s, 0, 0, 0, w, h}}, w, h);
    t->SetName(name);
    return t;
  }
  return nullptr;
}

}  // namespace oj
