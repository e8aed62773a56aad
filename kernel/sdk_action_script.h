#pragma once
// Scene actions with two entry points, started by the panels that hold them: a scale-in along a
// curve, and the native rate-us hand-off.
#include "engine/animation/keyframes.h"
#include "engine/core/behaviour.h"

namespace oj {

// An action with two entry points.
class SdkActionScript : public Behaviour {
 public:
  DESCRIBE(SdkActionScript, Behaviour)
  virtual void StartAction() = 0;
  virtual void StartAction(int value) = 0;
};

// A scale curve written as keys [[time, scale], ...] over time 0..1.
struct ScaleCurve {
  Curve keys{1};
  float Evaluate(float t) const { return keys.empty() ? 1.0f : keys.Evaluate(t)[0]; }
};
template <>
struct Codec<ScaleCurve> {
  static void Load(ScaleCurve& f, const DataNode& n, LoadContext&) { f.keys = ReadCurve(n, 1); }
};

// Scales its object in along the curve, on real time (it runs while game time is stopped).
class ActionScriptScaleIn : public SdkActionScript {
 public:
  DESCRIBE(ActionScriptScaleIn, SdkActionScript, Optional(duration, curve, startOnEnable))
  void StartAction() override { Run(ScaleIn()); }
  void StartAction(int) override {}

  float duration = 0.5f;  // seconds of real time
  ScaleCurve curve;
  bool startOnEnable = false;

 protected:
  void OnEnable() override {
    if (startOnEnable) StartAction();
  }

 private:
  Routine ScaleIn();
};

class NativeRateUsHandlerScript : public SdkActionScript {
 public:
  DESCRIBE(NativeRateUsHandlerScript, SdkActionScript, Optional(decideRateUs, target))
  void StartAction() override {}
  void StartAction(int) override {}

  int decideRateUs = 4;
  Ref<Component> target;
};

}  // namespace oj
