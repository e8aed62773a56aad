/*
 * Switches objects and sprites by comparing a number with a threshold, and runs the rate-us panel.
 * The panel's chosen star count lives in `star`: changes reach the star scripts through the
 * subscription made in Awake, and RateUs hands the count to its actions.
 */
#include "kernel/sdk_components.h"

#include "engine/render/graphic_access.h"

namespace oj {
namespace {
// Both comparisons include the threshold: with type 0 and a threshold of 4, 4 is on and 3 is off.
// Any other type throws.
template <class E>
bool Compare(E type, int val, int value) {
  switch (static_cast<int>(type)) {
    case 0:
      return val >= value;
    case 1:
      return val <= value;
  }
  throw std::out_of_range("unknown comparison " + std::to_string(static_cast<int>(type)));
}
}  // namespace

void IntScriptSetActive::OnChanged(int val) { gameObject().SetActive(Compare(type, val, value)); }

void IntScriptSetSprite::OnChanged(int val) {
  bool on = Compare(compareType, val, value);
  if (auto* p = GraphicAccess::SpriteOf(*image)) p->set(*image, on ? spriteOn : spriteOff);
}

Routine ActionScriptScaleIn::ScaleIn() {
  float c = curve.Evaluate(0);
  transform().SetLocalScale({c, c, c});
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += time().unscaledDelta;
    co_await NextFrame();
    c = curve.Evaluate(elapsed / duration);
    transform().SetLocalScale({c, c, c});
  }
}

void SdkRateUs::Awake() {
  Instance = this;
  star.Subscribe(this, [this](int n) {
    for (auto& s : starScripts)
      if (s) s->OnChanged(n);
  });
  if (deactivateOnAwake) gameObject().SetActive(false);
}

void SdkRateUs::OnEnable() {
  star.SetValue(starOnEnable);
  if (showRateUsOnEnable) ShowRateUs();
}

void SdkRateUs::ShowRateUs() {
  gameObject().SetActive(true);
  if (rateUs) rateUs->SetActive(true);
  if (feedBack) feedBack->SetActive(false);
}

void SdkRateUs::ChooseStar(int n) { star.SetValue(n); }

void SdkRateUs::RateUs() {
  for (auto& a : onRateUs)
    if (a) a->StartAction(star.Value());
}

void SdkRateUs::ShowFeedbackForm() {
  if (rateUs) rateUs->SetActive(false);
  if (feedBack) feedBack->SetActive(true);
}

void SdkRateUs::Close() {
  if (rateUs) rateUs->SetActive(false);
  if (feedBack) feedBack->SetActive(false);
  // Hiding comes before the callbacks, so they run with the panel already closed. The object
  // itself is hidden only if it also started hidden.
  if (deactivateOnAwake) gameObject().SetActive(false);
  if (onCloseAction) onCloseAction();
  additionalCloseButton.Invoke();
}

}  // namespace oj
