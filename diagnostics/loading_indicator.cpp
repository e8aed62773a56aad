/*
 * Shows a coloured square on its own canvas and turns it until told to stop. The constructor
 * builds the objects, StartLoading raises a shared flag and launches RotateSpinner, and
 * StopLoading lowers the flag and destroys the canvas. A scene load may remove the canvas first,
 * so the routine and StopLoading check their references before using them.
 */
#include "diagnostics/loading_indicator.h"

#include "diagnostics/coroutine_runner.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace oj::VessaSdk {

namespace {
const Color kSpinnerColour{255 / 255.0f, 108 / 255.0f, 37 / 255.0f, 1};
}

LoadingIndicatorWithoutComponent::LoadingIndicatorWithoutComponent() { CreateLoadingIndicator(); }

std::shared_ptr<Texture> LoadingIndicatorWithoutComponent::CreateQquareTexture(int size, Color colour) {
  auto texture = std::make_shared<Texture>(size, size);
  texture->mipmaps = false;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) texture->SetPixel(x, y, colour);
  texture->Apply();
  return texture;
}

void LoadingIndicatorWithoutComponent::CreateLoadingIndicator() {
  Engine& engine = Engine::Current();
  GameObject* canvas = engine.CreateObject("LoadingCanvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>()->SetSortOrder(kCanvasOrder);
  canvas->AddComponent<CanvasScaler>();
  canvasObject = canvas;
  GameObject* image = engine.CreateObject("LoadingImage", &canvas->transform());
  auto* rect = image->AddComponent<RectTransform>();
  rect->SetSizeDelta({kSize, kSize});
  rect->SetAnchoredPosition({0, 0});
  auto* picture = image->AddComponent<Image>();
  picture->SetSprite(Sprite::Create(CreateQquareTexture(kSquarePixels, kSpinnerColour), {0.5f, 0.5f}));
  loadingImageObject = image;
  rectTransform = rect;
  loadingImage = picture;
}

void LoadingIndicatorWithoutComponent::StartLoading() {
  *isLoading_ = true;
  // The speed is passed by value, so changing rotationSpeed later does not affect a running
  // spinner. Call this once per object: a second routine on the same square would double its
  // speed.
  CoroutineRunner::Instance().Run(RotateSpinner(rectTransform, isLoading_, rotationSpeed));
}

Routine LoadingIndicatorWithoutComponent::RotateSpinner(Ref<RectTransform> spinner, std::shared_ptr<bool> loading,
                                                        float speed) {
  // It ends once the spinner is stopped or its canvas has gone with the scene.
  while (*loading && spinner) {
    Transform& t = spinner->transform();
    Vec3 e = t.localEulerAngles();
    // Scaling by the frame time keeps the speed independent of the frame rate: at 200 degrees per
    // second, a frame of 0.02 seconds adds 4 degrees.
    t.SetLocalEulerAngles({e.x, e.y, e.z + speed * spinner->engine().time().delta});
    co_await NextFrame();
  }
}

// The routine sees the lowered flag only when it next resumes, so it may still be waiting when
// this returns.
void LoadingIndicatorWithoutComponent::StopLoading() {
  *isLoading_ = false;
  if (canvasObject) Engine::Current().Destroy(canvasObject.get());
}

}  // namespace oj::VessaSdk
