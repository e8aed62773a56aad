#pragma once
// A canvas on a screen of a chosen size, with helpers to add rectangles and press on them.
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {

class UiTest : public EngineTest {
 protected:
  UiSystem& ui() { return engine().system<UiSystem>(); }

  GameObject* MakeCanvas(int screenW, int screenH, float match = 0, int sortOrder = 0) {
    ui().SetScreen(screenW, screenH);
    GameObject* o = Make("canvas" + std::to_string(sortOrder));
    o->AddComponent<RectTransform>();
    o->AddComponent<Canvas>()->sortOrder = sortOrder;
    o->AddComponent<CanvasScaler>()->match = match;
    return o;
  }

  RectTransform* Rect(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 at, Vec2 size,
                      Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* o = Make(name, &parent->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->at = at;
    rt->size = size;
    return rt;
  }

  Image* Box(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    RectTransform* rt = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    return rt->gameObject().AddComponent<Image>();
  }

  // The centre of a rectangle in screen pixels, origin top left.
  Vec2 ScreenOf(RectTransform* rt) {
    ui().Layout();
    UiRect w = rt->WorldBounds();
    return {w.center().x, ui().screenSize().y - w.center().y};
  }

  static std::shared_ptr<Sprite> MakeSprite(Vec2 size, Vec4 border = {0, 0, 0, 0}) {
    // No texture: the geometry does not need one.
    RectInt rect{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    return std::make_shared<Sprite>(nullptr, rect, size * 0.5f, kPixelsPerUnit, border);
  }
};

}  // namespace oj::test
