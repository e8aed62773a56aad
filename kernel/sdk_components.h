#pragma once
// Reusable scene components the publisher layer offers its games: integer-driven switches of
// objects and pictures, a scale-in along a curve, a pause of game time while shown, and a
// generic rate-us panel made of these pieces. Nothing creates them in code; scenes place them.
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/core/behaviour.h"
#include "kernel/reactive.h"

namespace oj {

// The comparisons of the integer switches (IntScript::CompareType, and IntScriptSetActive's
// own type, which names the same two).
OJ_ENUM(IntScriptCompareType, GreaterOrEqual = 0, SmallerOrEqual = 1)
OJ_ENUM(IntScriptSetActiveType, GreaterOrEqual = 0, SmallerOrEqual = 1)

// Reacts to an integer.
class IntScript : public Behaviour {
 public:
  DESCRIBE(IntScript, Behaviour)
  using CompareType = IntScriptCompareType;
  virtual void OnChanged(int val) = 0;
};

// Shows its object while the received integer compares true with `value`.
class IntScriptSetActive : public IntScript {
 public:
  DESCRIBE(IntScriptSetActive, IntScript, Optional(value, type))
  void OnChanged(int val) override;

  int value = 0;
  IntScriptSetActiveType type = IntScriptSetActiveType::GreaterOrEqual;
};

// Swaps a picture between two sprites by the same comparison.
class IntScriptSetSprite : public IntScript {
 public:
  DESCRIBE(IntScriptSetSprite, IntScript, Required(image), Optional(value, compareType, spriteOn, spriteOff))
  void OnChanged(int val) override;

  int value = 0;
  CompareType compareType = CompareType::GreaterOrEqual;
  Ref<Component> image;  // a drawn component with a sprite (sprite renderer, UI image)
  std::shared_ptr<Asset> spriteOn;
  std::shared_ptr<Asset> spriteOff;
};

class BoolScript : public Behaviour {
 public:
  DESCRIBE(BoolScript, Behaviour)
  virtual void OnChanged(int val) = 0;
};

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

// A rate-us panel: star choice, rate and feedback panels, close.
class SdkRateUs : public Behaviour {
 public:
  DESCRIBE(SdkRateUs, Behaviour,
           Optional(starOnEnable, starScripts, onRateUs, rateUs, feedBack, showRateUsOnEnable, deactivateOnAwake,
                    additionalCloseButton),
           Calls(ShowRateUs, ChooseStar, RateUs, ShowFeedbackForm, Close, HandlerCloseClick))

  static inline SdkRateUs* Instance = nullptr;

  void ShowRateUs();
  void ChooseStar(int n);
  void RateUs();
  void ShowFeedbackForm();
  void Close();
  void HandlerCloseClick() {}

  ReactiveInt star;
  int starOnEnable = 0;
  std::vector<Ref<IntScript>> starScripts;
  std::vector<Ref<SdkActionScript>> onRateUs;
  Ref<GameObject> rateUs;
  Ref<GameObject> feedBack;
  std::function<void()> onCloseAction;
  bool showRateUsOnEnable = false;
  bool deactivateOnAwake = true;
  Event<> additionalCloseButton;  // the extra close button's click event, fired on close

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

// Freezes game time while enabled and gives back the scale it found.
class StopTime : public Behaviour {
 public:
  DESCRIBE(StopTime, Behaviour)

 protected:
  void OnEnable() override {
    _last = engine().time().timeScale;
    engine().SetTimeScale(0);
  }
  void OnDisable() override { engine().SetTimeScale(_last); }

 private:
  float _last = 1;
};

}  // namespace oj
