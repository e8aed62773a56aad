#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/graphic_access.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace oj {

namespace {

// A sprite's size and nine-slice borders in canvas units: its pixels at the design density
// (100 a unit), whatever density its texture was rasterised at.
Vec2 DesignSize(const Sprite& s) { return s.size() * kPixelsPerUnit; }
Vec4 DesignBorder(const Sprite& s) { return s.border() * (kPixelsPerUnit / s.pixelsPerUnit()); }

Vec2 UvAt(Vec4 uv, Vec2 t) { return {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y}; }

// Tweens and clips reach colours, sprites, fills and anchored positions through here.
const bool kRegistered = [] {
  GraphicAccess::RegisterColor<Graphic>(&Graphic::GetColor, &Graphic::SetColor);
  GraphicAccess::RegisterSprite<Image, Sprite>(&Image::GetSprite, &Image::SetSprite);
  GraphicAccess::RegisterFill<Image>(&Image::GetFillAmount, &Image::SetFillAmount);
  GraphicAccess::RegisterAnchoredPosition<RectTransform>(&RectTransform::anchoredPosition,
                                                         &RectTransform::SetAnchoredPosition);
  // A graphic moves by its rectangle, so a tween or clip may name the image or text itself.
  GraphicAccess::RegisterAnchoredPosition<Graphic>(
      [](const Graphic& g) { return g.rectTransform() ? g.rectTransform()->anchoredPosition() : Vec2(0, 0); },
      [](Graphic& g, Vec2 v) {
        if (RectTransform* rt = g.rectTransform()) rt->SetAnchoredPosition(v);
      });
  return true;
}();

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
  sprite = std::move(s);
  MarkChanged();
}

void Image::SetFillAmount(float amount) {
  fillAmount = std::clamp(amount, 0.0f, 1.0f);
  MarkChanged();
}

void Image::SetType(ImageType t) {
  type = t;
  MarkChanged();
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  Vec2 size = DesignSize(*sprite);
  rt->SetSizeWithCurrentAnchors(UiAxis::Horizontal, size.x);
  rt->SetSizeWithCurrentAnchors(UiAxis::Vertical, size.y);
}

void Image::Populate(UiMeshBuilder& mesh, UiDrawItem& item) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  item.texture = sprite ? sprite->texture().get() : nullptr;
  Vec4 uv{0, 0, 1, 1};
  if (item.texture) uv = {sprite->uvMin().x, sprite->uvMin().y, sprite->uvMax().x, sprite->uvMax().y};
  UiRect r = rt->rect();
  switch (type) {
    case ImageType::Simple:
      Simple(mesh, r, uv, color);
      break;
    case ImageType::Sliced:
      Sliced(mesh, r, uv, color);
      break;
    case ImageType::Filled:
      Filled(mesh, r, uv, color);
      break;
  }
}

void Image::Simple(UiMeshBuilder& mesh, const UiRect& r, Vec4 uv, Color c) const {
  UiRect box = r;
  Vec2 native = sprite ? DesignSize(*sprite) : Vec2(0, 0);
  if (preserveAspect && native.x > 0 && native.y > 0 && r.size.x > 0 && r.size.y > 0) {
    float aspect = native.x / native.y;
    if (r.size.x / r.size.y > aspect) {
      box.size.x = r.size.y * aspect;
    } else {
      box.size.y = r.size.x / aspect;
    }
    box.min = r.center() - box.size * 0.5f;
  }
  mesh.Quad(box, uv, c);
}

void Image::Sliced(UiMeshBuilder& mesh, const UiRect& r, Vec4 uv, Color c) const {
  Vec2 s = sprite ? DesignSize(*sprite) : Vec2(0, 0);
  if (s.x <= 0 || s.y <= 0) {
    mesh.Quad(r, uv, c);
    return;
  }
  Vec4 b = DesignBorder(*sprite);  // left, bottom, right, top
  // Borders keep their size in canvas units; when the rectangle is smaller than two of them
  // they shrink together so the corners meet.
  float sx = b.x + b.z > r.size.x && b.x + b.z > 0 ? r.size.x / (b.x + b.z) : 1.0f;
  float sy = b.y + b.w > r.size.y && b.y + b.w > 0 ? r.size.y / (b.y + b.w) : 1.0f;
  float xs[4] = {r.min.x, r.min.x + b.x * sx, r.max().x - b.z * sx, r.max().x};
  float ys[4] = {r.min.y, r.min.y + b.y * sy, r.max().y - b.w * sy, r.max().y};
  float us[4] = {0, b.x / s.x, 1 - b.z / s.x, 1};
  float vs[4] = {0, b.y / s.y, 1 - b.w / s.y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      UiRect cell{{xs[i], ys[j]}, {xs[i + 1] - xs[i], ys[j + 1] - ys[j]}};
      Vec2 t0 = UvAt(uv, {us[i], vs[j]}), t1 = UvAt(uv, {us[i + 1], vs[j + 1]});
      mesh.Quad(cell, {t0.x, t0.y, t1.x, t1.y}, c);
    }
}

void Image::Filled(UiMeshBuilder& mesh, const UiRect& r, Vec4 uv, Color c) const {
  float a = std::clamp(fillAmount, 0.0f, 1.0f);
  if (a <= 0) return;
  if (fillMethod != FillMethod::Radial360) {
    bool horizontal = fillMethod == FillMethod::Horizontal;
    bool fromFar = horizontal ? fillOrigin == FillOrigin::Right : fillOrigin == FillOrigin::Top;
    int axis = horizontal ? 0 : 1;
    UiRect part = r;
    part.size[axis] = r.size[axis] * a;
    Vec2 t0{0, 0}, t1{1, 1};
    if (fromFar) {
      part.min[axis] = r.max()[axis] - part.size[axis];
      t0[axis] = 1 - a;
    } else {
      t1[axis] = a;
    }
    Vec2 u0 = UvAt(uv, t0), u1 = UvAt(uv, t1);
    mesh.Quad(part, {u0.x, u0.y, u1.x, u1.y}, c);
    return;
  }
  if (a >= 1) {
    mesh.Quad(r, uv, c);
    return;
  }
  // A sweep about the centre, worked out in a square of -1..1 so that a quarter fills one
  // quadrant whatever the rectangle's shape.
  constexpr float kPi = std::numbers::pi_v<float>;
  float start = fillOrigin == FillOrigin::Bottom  ? -kPi / 2
                : fillOrigin == FillOrigin::Right ? 0.0f
                : fillOrigin == FillOrigin::Top   ? kPi / 2
                                                  : kPi;
  float dir = fillClockwise ? -1.0f : 1.0f;
  float sweep = a * 2 * kPi;
  std::vector<float> angles{0};
  for (int k = 0; k < 8; ++k) {  // corners of the square, at 45 degrees plus quarters
    float corner = kPi / 4 + kPi / 2 * static_cast<float>(k);
    // Distance along the sweep from its start to this corner, in [0, 2 pi).
    float along = std::fmod(dir * (corner - start) + 4 * kPi, 2 * kPi);
    if (along > 1e-5f && along < sweep - 1e-5f) angles.push_back(along);
  }
  angles.push_back(sweep);
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  auto edge = [&](float along) {
    float t = start + dir * along;
    Vec2 d{std::cos(t), std::sin(t)};
    float m = std::max(std::abs(d.x), std::abs(d.y));
    return d / m;  // on the square's edge
  };
  auto toLocal = [&](Vec2 q) { return r.min + (q * 0.5f + 0.5f) * r.size; };
  auto toUv = [&](Vec2 q) { return UvAt(uv, q * 0.5f + 0.5f); };
  Vec2 centre{0, 0};
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    Vec2 p = edge(angles[i]), q = edge(angles[i + 1]);
    mesh.Triangle(toLocal(centre), toLocal(p), toLocal(q), toUv(centre), toUv(p), toUv(q), c);
  }
}

}  // namespace oj
