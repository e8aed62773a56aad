#pragma once
// Level pictures shown in frames of another shape. A normal level's thumbnail is portrait
// (540x960) while the cards and popups frame it landscape or square; fitted whole it would show
// as a narrow strip with empty sides. Instead the frame shows the middle of the picture, cut to
// the frame's aspect, so that picture and frame agree on every screen.
#include <memory>

#include "engine/render/image.h"

namespace oj {

class Image;
class Sprite;

// The largest part of a `width` x `height` picture with the aspect `aspect` (width over height)
// around its centre; the whole picture when the aspect is not positive.
RectInt CropToAspect(int width, int height, float aspect);

// Shows `picture` in `frame`, cut to the aspect of the frame's rectangle around its middle. The
// picture itself is left as it is (its texture is shared), so it can be framed again elsewhere.
void ShowInFrame(Image& frame, const std::shared_ptr<Sprite>& picture);

// The screen pixels that `frame` covers (zero before its canvas has a size): how large a
// picture it needs.
Vec2 ShownPixels(Image& frame);

}  // namespace oj
