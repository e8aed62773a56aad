#pragma once
// The SDK inspector's spinner: an orange square turning on its own overlay canvas while the
// checks run. A plain object; its frame routine runs on the tools' CoroutineRunner and ends by
// itself once the canvas is gone (stopped, or taken away with its scene).
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace oj {
class Texture;
}

namespace oj::VessaSdk {

class LoadingIndicatorWithoutComponent {
 public:
  static constexpr int kSquarePixels = 96;
  static constexpr float kSize = 100;        // canvas units
  static constexpr int kCanvasOrder = 1001;  // over the result panel

  LoadingIndicatorWithoutComponent();

  void StartLoading();
  // Stops the turning and removes the canvas when it still exists.
  void StopLoading();
  bool isLoading() const { return *isLoading_; }
  bool canvasAlive() const { return static_cast<bool>(canvasObject); }
  // A solid square texture, filled pixel by pixel.
  static std::shared_ptr<Texture> CreateQquareTexture(int size, Color colour);

  Ref<GameObject> canvasObject;        // "LoadingCanvas"
  Ref<GameObject> loadingImageObject;  // "LoadingImage"
  Ref<RectTransform> rectTransform;
  Ref<Image> loadingImage;
  float rotationSpeed = 200;  // degrees per second

 private:
  void CreateLoadingIndicator();
  // The flag is shared with the routine, which may outlive this object by a frame.
  static Routine RotateSpinner(Ref<RectTransform> spinner, std::shared_ptr<bool> loading, float speed);
  std::shared_ptr<bool> isLoading_ = std::make_shared<bool>(false);
};

}  // namespace oj::VessaSdk
