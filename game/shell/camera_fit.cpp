#include "game/shell/camera_fit.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "game/shell/game_control.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_scene_name.h"

namespace oj {

namespace {
constexpr float kDesignWidth = 1080;                // pixels the levels are laid out for
constexpr float kPortraitAspect = 0.5625f;          // 9:16
constexpr float kPixelsPerSize = 200;               // screen pixels per unit of orthographic size at the design width
constexpr float kTallSize = 9.6f;                   // wider screens show the design height
constexpr int kShotWidth = 540, kShotHeight = 564;  // the corner kept by a capture, pixels
}  // namespace

void CameraFit::Awake() { Instance = this; }

float CameraFit::SizeFor(int width, int height) {
  if (width <= 0 || height <= 0) return kTallSize;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  if (w / h <= kPortraitAspect) return (h / kPixelsPerSize) * (kDesignWidth / w);
  return kTallSize;
}

void CameraFit::Start() {
  cam = gameObject().GetComponent<Camera>();
  if (!cam) return;
  // The part of the screen the camera draws on (bars beyond the allowed aspects).
  ViewportRect v = cam->Viewport();
  cam->SetOrthographicSize(SizeFor(static_cast<int>(v.width), static_cast<int>(v.height)));
}

void CameraFit::GetThumbnail() {
  screenshotSprite = nullptr;
  if (!GameManager::Instance) return;
  const std::string scene = ActiveSceneName();
  const int n = LevelNumberOf(scene);
  auto& list = IsSpecialScene(scene) ? GameManager::Instance->sprThumbSPCs : GameManager::Instance->sprThumbs;
  // The list not made yet (or no picture at all): the popup opens without one.
  if (list.empty() || n <= 0) return;
  screenshotSprite = list.Load((n - 1) % list.size());
}

void CameraFit::CaptureScreenshotToSprite() {
  if (!cam || !GameControl::Instance || !GameControl::Instance->textureCapture) return;
  auto target = GameControl::Instance->textureCapture;
  cam->SetTargetTexture(target);
  engine().system<RenderSystem>().Draw(target->width(), target->height());
  Picture pixels = target->ReadPixels();
  cam->SetTargetTexture(nullptr);
  if (pixels.width <= 0 || pixels.height <= 0) return;
  Picture corner;
  corner.width = std::min(kShotWidth, pixels.width);
  corner.height = std::min(kShotHeight, pixels.height);
  for (int y = 0; y < corner.height; ++y)
    for (int x = 0; x < corner.width; ++x) corner.pixels.push_back(pixels.at(x, y));
  screenshotSprite = Sprite::Create(Texture::FromImage(corner, false));
}

}  // namespace oj
