/*
 * Moves alpha and rotation a little per frame or per step. The fade and the stepped turn are
 * endless routines started on enable, while the smooth turn is a plain Update.
 */
#include "kernel/motion_scripts.h"

#include <algorithm>

#include "engine/render/graphic_access.h"

namespace oj {

void FadeScript::SetAlpha(Color base, float alpha) {
  if (auto* p = GraphicAccess::ColorOf(*img)) p->set(*img, base.WithAlpha(alpha));
}

void FadeScript::OnEnable() {
  const auto* p = img ? GraphicAccess::ColorOf(*img) : nullptr;
  if (!p) return;
  SetAlpha(p->get(*img), 0);
  Run(Fade());
}

Routine FadeScript::Fade() {
  Color base = GraphicAccess::ColorOf(*img)->get(*img);
  co_await RealSeconds(delay);
  // A zero or negative time ends the routine before the division below and leaves alpha at 0.
  if (time <= 0) co_return;
  float t = 0;
  bool forward = true;
  for (;;) {
    t += Behaviour::time().delta;
    if (t >= time) {
      // The overshoot carries into the next fade: with time 1, t = 1.02 becomes 0.02, so the
      // backward fade starts at a = 0.98.
      t -= time;
      bool wasForward = forward;
      forward = !forward;
      co_await RealSeconds(wasForward ? delayEach.x : delayEach.y);
    }
    float a = std::clamp(forward ? t / time : 1 - t / time, 0.0f, 1.0f);
    SetAlpha(base, fromTo.x + (fromTo.y - fromTo.x) * a);
    co_await NextFrame();
  }
}

void RotateScriptSmooth::Update() {
  transform().SetLocalEulerAngles(transform().localEulerAngles() + rotateVector * time().unscaledDelta);
}

Routine RotateScriptSnap::Turn() {
  for (;;) {
    co_await RealSeconds(time);
    Vec3 e = transform().localEulerAngles();
    e.z += angle;
    transform().SetLocalEulerAngles(e);
  }
}

}  // namespace oj
