// Fades and a squash that scenes attach to objects instead of a script: a fade in or out on
// start, a single blink, a fade away, and a vertical squash each time an object is shown.
#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace oj {

class animScale : public Behaviour {
 public:
  DESCRIBE(animScale, Behaviour, Required(Target))

  static constexpr float kSquashY = 0.85f;
  static constexpr float kLegSeconds = 0.15f;

  Ref<Transform> Target;

 protected:
  void OnEnable() override {
    if (!Target) return;
    KillTweens(*Target);
    Tween(*Target).ScaleY(kSquashY, kLegSeconds).OnComplete([this] {
      if (Target) Tween(*Target).ScaleY(1, kLegSeconds);
    });
  }
};

class Opacity_Sprite_On_Off : public Behaviour {
 public:
  DESCRIBE(Opacity_Sprite_On_Off, Behaviour, Optional(isOn, timeDelay, timeAnim))

  bool isOn = false;       // fade in instead of out
  float timeDelay = 0;     // seconds before the fade
  float timeAnim = 0.35f;  // seconds of the fade

 protected:
  void Start() override {
    auto* sr = gameObject().GetComponent<SpriteRenderer>();
    if (!sr) return;
    if (isOn) {
      sr->SetEnabled(false);
      sr->SetAlpha(0);
      sr->SetEnabled(true);
      Tween(*sr).Fade(1, timeAnim).Delay(timeDelay);
    } else {
      sr->SetAlpha(1);
      Tween(*sr).Fade(0, timeAnim).Delay(timeDelay).OnComplete([this] { gameObject().SetActive(false); });
    }
  }
};

class Opacity_Jorv : public Behaviour {
 public:
  DESCRIBE(Opacity_Jorv, Behaviour)

  static constexpr float kLegSeconds = 0.35f;

 protected:
  void Start() override {
    auto* sr = gameObject().GetComponent<SpriteRenderer>();
    if (!sr) return;
    sr->SetAlpha(0);
    Ref<SpriteRenderer> r = sr;
    Tween(*sr).Fade(1, kLegSeconds).OnComplete([this, r] {
      if (r) Tween(*r).Fade(0, kLegSeconds);
    });
  }
};

class AlphaSpriteRender : public Behaviour {
 public:
  DESCRIBE(AlphaSpriteRender, Behaviour)

  static constexpr float kFadeSeconds = 2;

 protected:
  void Start() override {
    auto* sr = gameObject().GetComponent<SpriteRenderer>();
    if (!sr) return;
    Tween(*sr).Fade(0, kFadeSeconds).OnComplete([this] { gameObject().SetActive(false); });
  }
};

}  // namespace oj
