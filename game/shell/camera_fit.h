#pragma once
// Fits the level camera to the screen's width (levels are laid out for 1080 x 1920) and holds
// the picture of the current level that the win and lose popups show.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace oj {

class CameraFit : public Behaviour {
 public:
  DESCRIBE(CameraFit, Behaviour, Calls(CaptureScreenshotToSprite))

  static inline Ref<CameraFit> Instance;

  Ref<Camera> cam;                           // the camera on this object, taken at start
  std::shared_ptr<Sprite> screenshotSprite;  // the level's picture for the end popups

  // The orthographic size for a screen of w x h pixels.
  static float SizeFor(int width, int height);
  // screenshotSprite = this level's thumbnail (none when the list holds nothing).
  void GetThumbnail();
  // Renders the camera once into GameControl's capture texture and keeps its corner as the picture.
  void CaptureScreenshotToSprite();

  int StartOrder() const override { return -90; }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace oj
