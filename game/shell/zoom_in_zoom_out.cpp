// Pinch and mouse-wheel zoom of a camera within limits.
#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace oj {

// Changes the orthographic size of the camera on its own object, from a two-finger pinch and then
// from the wheel, both in the same frame if both occur. A larger size shows more of the scene, so
// fingers closing zoom out and fingers parting zoom in.
class ZoomInZoomOut : public Behaviour {
 public:
  DESCRIBE(ZoomInZoomOut, Behaviour, Optional(zoomModifierSpeed, minSize, maxSize))

  float zoomModifierSpeed = 0.1f;  // size per pixel of pinch, and per wheel step / 10
  float minSize = 2;
  float maxSize = 10;

 protected:
  void Start() override { mainCamera = gameObject().GetComponent<Camera>(); }

  void Update() override {
    Input* input = engine().findSystem<Input>();
    if (!mainCamera || !input) return;
    float size = mainCamera->orthographicSize;
    if (input->touchCount() == 2) {
      const auto& a = input->GetTouch(0);
      const auto& b = input->GetTouch(1);
      // Last frame's position is rebuilt from the delta, so no touch state has to survive between
      // frames.
      firstTouchPrevPos = a.position - a.deltaPosition;
      secondTouchPrevPos = b.position - b.deltaPosition;
      touchesPrevPosDifference = glm::length(firstTouchPrevPos - secondTouchPrevPos);
      touchesCurPosDifference = glm::length(a.position - b.position);
      // The amount comes from the relative finger movement: deltas (3,0) and (-3,0) differ by 6
      // pixels, giving 0.6 at speed 0.1. The two distances below choose just the sign, and equal
      // distances change nothing.
      zoomModifier = glm::length(a.deltaPosition - b.deltaPosition) * zoomModifierSpeed;
      if (touchesPrevPosDifference > touchesCurPosDifference) size += zoomModifier;
      if (touchesPrevPosDifference < touchesCurPosDifference) size -= zoomModifier;
      size = std::clamp(size, minSize, maxSize);
    }
    const float wheel = input->wheelDelta().y;
    // One step of +1 at speed 0.1 changes the size by -1, so 5 becomes 4.
    if (wheel != 0) size = std::clamp(size + zoomModifierSpeed * wheel * -10.0f, minSize, maxSize);
    if (size != mainCamera->orthographicSize) mainCamera->SetOrthographicSize(size);
  }

 private:
  Ref<Camera> mainCamera;
  Vec2 firstTouchPrevPos{0, 0}, secondTouchPrevPos{0, 0};
  float touchesPrevPosDifference = 0, touchesCurPosDifference = 0, zoomModifier = 0;
};

}  // namespace oj
