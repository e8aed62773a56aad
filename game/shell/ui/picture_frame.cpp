/*
 * Computes a centred crop with the frame's aspect and shows it as a new sprite over the same
 * texture. The aspect comes from the frame's laid-out size; if there is still no size after a
 * forced layout, the picture is shown whole.
 */
#include "game/shell/ui/picture_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace oj {

RectInt CropToAspect(int width, int height, float aspect) {
  RectInt whole{0, 0, width, height};
  // Written as a negation so that a NaN aspect also returns the whole picture.
  if (!(aspect > 0.0f) || width <= 0 || height <= 0) return whole;
  const float own = static_cast<float>(width) / static_cast<float>(height);
  if (own > aspect) {
    int w = std::clamp(static_cast<int>(std::lround(static_cast<float>(height) * aspect)), 1, width);
    return {(width - w) / 2, 0, w, height};
  }
  // A 540x960 picture in a 2:1 frame keeps its width: h = 540 / 2 = 270, starting at y = (960 -
  // 270) / 2 = 345.
  int h = std::clamp(static_cast<int>(std::lround(static_cast<float>(width) / aspect)), 1, height);
  return {0, (height - h) / 2, width, h};
}

void ShowInFrame(Image& frame, const std::shared_ptr<Sprite>& picture) {
  if (!picture) return;
  RectTransform* rt = frame.rectTransform();
  // A rectangle is only sized once its canvas has been laid out.
  if (rt && rt->rect().size.x <= 0.0f) rt->ForceLayout();
  const Vec2 size = rt ? rt->rect().size : Vec2(0, 0);
  if (size.x <= 0.0f || size.y <= 0.0f) {
    frame.SetSprite(picture);
    return;
  }
  const RectInt& whole = picture->rect();
  RectInt cut = CropToAspect(whole.width, whole.height, size.x / size.y);
  if (cut == RectInt{0, 0, whole.width, whole.height}) {
    frame.SetSprite(picture);
    return;
  }
  // The crop counts from the picture's own corner, while the new sprite needs texture coordinates.
  cut.x += whole.x;
  cut.y += whole.y;
  auto shown = std::make_shared<Sprite>(picture->texture(), cut,
                                        Vec2(static_cast<float>(cut.width), static_cast<float>(cut.height)) * 0.5f,
                                        picture->pixelsPerUnit());
  shown->SetName(picture->name());
  shown->owner = picture;
  frame.SetSprite(std::move(shown));
}

Vec2 ShownPixels(Image& frame) {
  RectTransform* rt = frame.rectTransform();
  if (!rt) return {0, 0};
  if (rt->rect().size.x <= 0.0f) rt->ForceLayout();
  return rt->WorldBounds().size;
}

}  // namespace oj
