#pragma once
// A camera that follows or faces a target smoothly.
#include "engine/render/camera.h"
#include "game/shell/singleton.h"

namespace oj {

class CameraView : public Singleton<CameraView> {
 public:
  DESCRIBE(CameraView, Behaviour, Optional(smoothSpeed, Offset, Target, IsLookAt, IsFollow, cam))

  float smoothSpeed = 0.125f;  // fraction of the remaining distance covered per frame
  Vec3 Offset{0, 0, 0};
  Ref<Transform> Target;
  bool IsLookAt = false;
  bool IsFollow = false;
  Ref<Camera> cam;

  // Tweens the camera's orthographic size to value over 0.5 s.
  void SetSizeCamera(float value);

 protected:
  void LateUpdate() override;
};

}  // namespace oj
