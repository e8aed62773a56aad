/*
 * Keeps the chosen star in one reactive value, which feeds the integer scripts as it changes and
 * is handed to the rating actions by RateUs.
 */
#include "kernel/sdk_rate_us.h"

namespace oj {

void SdkRateUs::Awake() {
  Instance = this;
  star.Subscribe(this, [this](int n) {
    for (auto& s : starScripts)
      if (s) s->OnChanged(n);
  });
  if (deactivateOnAwake) gameObject().SetActive(false);
}

void SdkRateUs::OnEnable() {
  // Enabling the object puts the choice back to starOnEnable, so an earlier choice does not
  // survive hiding and showing it.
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
  if (deactivateOnAwake) gameObject().SetActive(false);
  // Runs after the hiding, so a callback that shows the panel again is not undone here.
  if (onCloseAction) onCloseAction();
  additionalCloseButton.Invoke();
}

}  // namespace oj
