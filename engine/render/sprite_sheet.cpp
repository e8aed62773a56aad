#include "engine/render/sprite_sheet.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <thread>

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
// Threads that draw a sheet's symbols side by side; more rarely pays on the few cores a phone has.
constexpr unsigned kMaxWorkers = 4;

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

// The ids that a piece of SVG refers to: href="#id" (xlink:href too) and url(#id).
std::vector<std::string> NamesIn(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = text.find('#'); i != std::string::npos; i = text.find('#', i + 1)) {
    size_t j = i;
    while (j > 0 && (text[j - 1] == '"' || text[j - 1] == '\'' || text[j - 1] == ' ')) --j;
    bool ref = (j >= 5 && text.compare(j - 5, 5, "href=") == 0) || (j >= 4 && text.compare(j - 4, 4, "url(") == 0);
    if (!ref) continue;
    size_t e = text.find_first_of("\"') \t\r\n>", i + 1);
    if (e == std::string::npos) e = text.size();
    if (e > i + 1) out.push_back(text.substr(i + 1, e - i - 1));
  }
  return out;
}

// A page of transparent pixels for art, premultiplied. Art is drawn at the density it shows at,
// so pages carry no mipmaps: they would cost a third more memory and the first frame's time for
// sprites that are seldom drawn much smaller than their size.
std::shared_ptr<Texture> NewPage(int width, int height, const std::string& name) {
  // Premultiplied transparent is black: a clear white between sprites would add a light seam
  // wherever filtering reaches past a sprite's edge.
  auto t = std::make_shared<Texture>(width, height, Color{0, 0, 0, 0});
  t->premultiplied = true;
  t->SetName(name);
  return t;
}

std::map<std::string, std::weak_ptr<SpriteSheet>>& SheetCache() {
  static std::map<std::string, std::weak_ptr<SpriteSheet>> c;
  return c;
}

}  // namespace

void SetArtDensity(float density) { artDensity = density > 0 ? density : 1.0f; }
float ArtDensity() { return artDensity; }

float ArtDensityFor(int drawableWidth, int drawableHeight) {
  // The camera fits the design view by width or by height, whichever the screen's shape asks
  // for; the larger of the two scales covers both.
  constexpr float kDesignWidth = 1080, kDesignHeight = 1920;  // design pixels
  constexpr float kLeast = 0.25f;                             // a minimised or tiny window still gets legible art
  float d =
      std::max(static_cast<float>(drawableWidth) / kDesignWidth, static_cast<float>(drawableHeight) / kDesignHeight);
  return std::max(d, kLeast);
}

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
  for (auto& s : sheet->symbols_) sheet->ids_.insert(s.id);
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
  sheet->Split();
  return sheet;
}

void SpriteSheet::Split() {
  TagScanner scan(inner_);
  Tag tag;
  size_t copied = 0;    // inner_ up to here is in common_ or in a piece
  std::string current;  // the symbol being read
  size_t begin = 0;
  int depth = 0;  // of <symbol> elements
  while (scan.Next(&tag)) {
    if (tag.name == "symbol" && !tag.closing && depth == 0) {
      common_ += inner_.substr(copied, tag.begin - copied);
      begin = tag.begin;
      current = tag.attributes["id"];
      if (tag.selfClosing) {
        pieces_[current].text = inner_.substr(begin, tag.end - begin);
        copied = tag.end;
      } else {
        depth = 1;
      }
      continue;
    }
    if (depth == 0) continue;
    if (tag.name == "symbol" && tag.closing && --depth == 0) {
      pieces_[current].text = inner_.substr(begin, tag.end - begin);
      copied = tag.end;
      continue;
    }
    if (tag.name == "symbol" && !tag.closing && !tag.selfClosing) ++depth;
    if (auto id = tag.attributes.find("id"); id != tag.attributes.end() && !id->second.empty())
      owner_[id->second] = current;
  }
  common_ += inner_.substr(std::min(copied, inner_.size()));
  commonNames_ = NamesIn(common_);
  for (auto& [id, piece] : pieces_) piece.names = NamesIn(piece.text);
}

std::string SpriteSheet::SymbolDocument(const SymbolBox& symbol, int w, int h) const {
  // The symbol and every symbol it reaches through the names it uses, in file order.
  std::set<std::string> needed{symbol.id};
  std::vector<std::string> queue = commonNames_;
  if (auto p = pieces_.find(symbol.id); p != pieces_.end())
    queue.insert(queue.end(), p->second.names.begin(), p->second.names.end());
  while (!queue.empty()) {
    std::string name = std::move(queue.back());
    queue.pop_back();
    std::string holder = pieces_.count(name) ? name : "";
    if (holder.empty())
      if (auto o = owner_.find(name); o != owner_.end()) holder = o->second;
    if (holder.empty() || !needed.insert(holder).second) continue;
    const auto& names = pieces_.at(holder).names;
    queue.insert(queue.end(), names.begin(), names.end());
  }
  std::string doc = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"" +
                    rootNamespaces_ + " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                    "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\"><defs>" + common_;
  for (const SymbolBox& s : symbols_)
    if (needed.count(s.id))
      if (auto p = pieces_.find(s.id); p != pieces_.end()) doc += p->second.text;
  doc += "</defs>";
  // The symbol's viewBox maps onto exactly its scaled size, so nothing is letterboxed. What it
  // draws outside its box is clipped: on the page it would paint over its neighbours.
  const std::string box =
      "x=\"0\" y=\"0\" width=\"" + Fmt(symbol.width * density_) + "\" height=\"" + Fmt(symbol.height * density_) + "\"";
  doc += "<clipPath id=\"oj-box\"><rect " + box + "/></clipPath>";
  doc += "<use xlink:href=\"#" + symbol.id + "\" " + box + " clip-path=\"url(#oj-box)\"/></svg>";
  return doc;
}

const std::vector<std::shared_ptr<Texture>>& SpriteSheet::pages() {
  Build();
  return pages_;
}

void SpriteSheet::Build() {
  if (built_) return;
  built_ = true;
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
  std::vector<Placed> all;
  std::vector<int> widths;
  for (size_t p = 0; p < pages.size(); ++p) {
    int width = 0;
    for (auto& it : pages[p]) width = std::max(width, it.x + it.w + kPadding);
    widths.push_back(width);
    all.insert(all.end(), pages[p].begin(), pages[p].end());
  }
  for (size_t p = 0; p < pages.size(); ++p) {
    pages_.push_back(NewPage(widths[p], pageHeights[p], file_));
    // Once on the GPU a page needs no CPU copy; should its context go, it is drawn again.
    pages_.back()->ReleasePixelsAfterUpload([sheet = weak_from_this(), p](Texture&) {
      if (auto s = sheet.lock()) s->DrawSymbols(s->placed_[p]);
    });
  }
  placed_ = pages;
  DrawSymbols(all);
  for (size_t p = 0; p < pages.size(); ++p) {
    int height = pageHeights[p];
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

void SpriteSheet::DrawSymbols(const std::vector<Placed>& items) const {
  // Symbols are independent: each is parsed and drawn by one worker onto a surface of its own,
  // and lands in its own rectangle of its page, so the workers share nothing but the list.
  std::vector<std::string> errors(items.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < items.size(); i = next++) {
      try {
        DrawSymbol(items[i], *pages_[static_cast<size_t>(items[i].page)]);
      } catch (const std::exception& e) {
        errors[i] = e.what();
      }
    }
  };
  const size_t workers =
      std::min<size_t>(items.size(), std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, kMaxWorkers));
  std::vector<std::thread> threads;
  for (size_t t = 1; t < workers; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
  for (auto& e : errors)
    if (!e.empty()) throw ContentError(file_, e);
}

void SpriteSheet::DrawSymbol(const Placed& it, Texture& page) const {
  const std::string doc = SymbolDocument(*it.symbol, it.w, it.h);
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(doc.data()), doc.size(), &err);
  if (!handle) {
    std::string why = err ? err->message : "unknown error";
    if (err) g_error_free(err);
    throw std::runtime_error("cannot parse the sprite sheet: " + why);
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, it.w, it.h);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(it.w), static_cast<double>(it.h)};
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok) {
    std::string why = err ? err->message : "unknown error";
    if (err) g_error_free(err);
    cairo_surface_destroy(surface);
    throw std::runtime_error("cannot draw symbol '" + it.symbol->id + "': " + why);
  }
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  auto px = page.Pixels();
  for (int y = 0; y < it.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    Rgba8* dst = px.data() + static_cast<ptrdiff_t>(page.height() - 1 - (it.y + y)) * page.width() + it.x;
    for (int x = 0; x < it.w; ++x) {
      std::uint32_t v = row[x];  // cairo: premultiplied ARGB in native byte order
      dst[x] = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v),
                static_cast<std::uint8_t>(v >> 24)};
    }
  }
  cairo_surface_destroy(surface);
}

std::shared_ptr<Sprite> SpriteSheet::Find(const std::string& name) {
  if (!Has(name)) return nullptr;
  Build();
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
    auto t = NewPage(w, h, name);
    DrawSymbol(Placed{&s, 0, 0, 0, w, h}, *t);
    return t;
  }
  return nullptr;
}

}  // namespace oj
