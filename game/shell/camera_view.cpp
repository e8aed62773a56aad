/*
 * Moves the camera towards its target, then turns it, so that the facing uses the new position.
 */
#include "game/shell/camera_view.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace oj {

namespace {
constexpr float kSizeSeconds = 0.5f;
}

void CameraView::LateUpdate() {
  if (!Target) return;
  if (IsFollow) {
    const float s = std::clamp(smoothSpeed, 0.0f, 1.0f);
    // From 8 units away, the default 0.125 moves 1 unit this frame.
    Vec3 p = transform().position();
    transform().SetPosition(p + (Target->position() + Offset - p) * s);
  }
  if (IsLookAt) {
    // Forward (+z) towards the target, up kept towards +y.
    Vec3 d = Target->position() - transform().position();
    // A zero vector cannot be normalized, so the rotation stays.
    if (glm::length(d) > 0) transform().SetRotation(glm::quatLookAtLH(glm::normalize(d), Vec3(0, 1, 0)));
  }
}

void CameraView::SetSizeCamera(float value) {
  if (!cam) cam = gameObject().GetComponent<Camera>();
  if (!cam) return;
  Tween(*cam).OrthoSize(value, kSizeSeconds);
}

}  // namespace oj
