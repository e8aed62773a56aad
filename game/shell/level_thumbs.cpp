#include "game/shell/level_thumbs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/shell/ui/picture_frame.h"

namespace oj {

namespace {

// The picture with each block of `r` x `r` pixels averaged into one, in premultiplied terms so
// that transparent pixels lend no colour to their neighbours.
Picture Reduced(const Picture& in, int r) {
  if (r <= 1) return in;
  Picture out;
  out.width = std::max(1, in.width / r);
  out.height = std::max(1, in.height / r);
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      unsigned sr = 0, sg = 0, sb = 0, sa = 0, n = 0;
      for (int j = y * r; j < std::min(in.height, (y + 1) * r); ++j)
        for (int i = x * r; i < std::min(in.width, (x + 1) * r); ++i) {
          Rgba8 p = in.at(i, j);
          sr += p.r * p.a;
          sg += p.g * p.a;
          sb += p.b * p.a;
          sa += p.a;
          ++n;
        }
      Rgba8& o = out.pixels[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)];
      o.a = static_cast<std::uint8_t>((sa + n / 2) / n);
      if (sa > 0) {
        o.r = static_cast<std::uint8_t>((sr + sa / 2) / sa);
        o.g = static_cast<std::uint8_t>((sg + sa / 2) / sa);
        o.b = static_cast<std::uint8_t>((sb + sa / 2) / sa);
      }
    }
  return out;
}

}  // namespace

void LevelThumbs::Reset(int count, LevelPicture kind, bool special) {
  kind_ = kind;
  special_ = special;
  entries_.assign(static_cast<size_t>(std::max(count, 0)), Entry{});
  line_.clear();
  fresh_.clear();
}

int LevelThumbs::ReductionFor(const Entry& e, Vec2 shown) {
  if (e.width <= 0 || e.height <= 0 || shown.x <= 0 || shown.y <= 0) return 1;
  // The frame shows the middle of the picture cut to its own shape; that cut must keep at
  // least a pixel for each pixel of the frame.
  RectInt cut = CropToAspect(e.width, e.height, shown.x / shown.y);
  float r = std::min(static_cast<float>(cut.width) / shown.x, static_cast<float>(cut.height) / shown.y);
  return std::max(1, static_cast<int>(std::floor(r)));
}

std::shared_ptr<Sprite> LevelThumbs::Get(int index, Vec2 shown) {
  if (index < 0 || index >= size()) return nullptr;
  Entry& e = entries_[static_cast<size_t>(index)];
  if (e.fixed) return e.fixed;
  if (e.missing) return nullptr;
  if (auto held = e.held.lock(); held && e.reduction <= ReductionFor(e, shown)) return held;
  if (!e.queued) {
    e.queued = true;
    e.wanted = shown;
    line_.push_back(index);
  } else if (shown.x <= 0 || shown.x > e.wanted.x) {
    e.wanted = shown;  // the larger of two frames that asked
  }
  return nullptr;
}

std::shared_ptr<Sprite> LevelThumbs::Load(int index) {
  if (index < 0 || index >= size()) return nullptr;
  Entry& e = entries_[static_cast<size_t>(index)];
  if (e.fixed) return e.fixed;
  if (e.missing) return nullptr;
  if (auto held = e.held.lock(); held && e.reduction == 1) return held;
  return Read(index, {});
}

std::shared_ptr<Sprite> LevelThumbs::Held(int index) const {
  if (index < 0 || index >= size()) return nullptr;
  const Entry& e = entries_[static_cast<size_t>(index)];
  return e.fixed ? e.fixed : e.held.lock();
}

bool LevelThumbs::LoadNext() {
  fresh_.clear();  // what the cards did not take since the last call goes
  while (!line_.empty()) {
    const int index = line_.front();
    line_.pop_front();
    Entry& e = entries_[static_cast<size_t>(index)];
    e.queued = false;
    if (e.fixed || e.missing) continue;
    if (auto picture = Read(index, e.wanted)) {
      fresh_.push_back(std::move(picture));
      return true;
    }
  }
  return false;
}

void LevelThumbs::Set(int index, std::shared_ptr<Sprite> picture) {
  if (index < 0) return;
  if (index >= size()) entries_.resize(static_cast<size_t>(index) + 1);
  entries_[static_cast<size_t>(index)].fixed = std::move(picture);
}

std::shared_ptr<Sprite> LevelThumbs::Read(int index, Vec2 shown) {
  Entry& e = entries_[static_cast<size_t>(index)];
  const auto file = LevelPictureFile(kind_, index + 1, special_);
  Picture picture;
  std::string error;
  if (file.empty() || !ReadPicture(file.string(), &picture, &error)) {
    if (!file.empty()) LogWarning("level picture " + file.string() + " unreadable: " + error);
    e.missing = true;
    return nullptr;
  }
  e.width = picture.width;
  e.height = picture.height;
  const int reduction = ReductionFor(e, shown);
  auto texture = Texture::FromImage(Reduced(picture, reduction), true);
  texture->SetName(file.stem().string());
  // The same size in the world whatever the reduction: fewer pixels to the unit.
  auto sprite = Sprite::Create(texture, {0.5f, 0.5f}, kPixelsPerUnit / static_cast<float>(reduction));
  sprite->SetName(file.stem().string());
  e.held = sprite;
  e.reduction = reduction;
  return sprite;
}

}  // namespace oj
