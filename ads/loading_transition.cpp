/*
 * Registers one overlay as the shared Instance, then shows and hides it by switching its game
 * object on and off. LoadingIn and LoadingOut are the two halves of a transition, and both go
 * through SetAlpha and SetBlocksTouches, which keep the fields and the canvas group in step.
 * Enabling the object also starts ForceHide as a time limit, unless TurnOffForceHide was set
 * beforehand.
 */
#include "ads/loading_transition.h"

#include <algorithm>

namespace oj {

void LoadingTransition::Awake() {
  if (!canvasGroup) canvasGroup = gameObject().GetComponent<CanvasGroup>();
  CheckRegister();
  if (!loadingAds && transform().childCount() > 0) loadingAds = &transform().GetChild(0)->gameObject();
}

void LoadingTransition::OnEnable() {
  if (!TurnOffForceHide) Run(ForceHide());
}

// The opt-out lasts for one showing; it has to be set again before the next Show.
void LoadingTransition::OnDisable() { TurnOffForceHide = false; }

void LoadingTransition::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void LoadingTransition::CheckRegister() {
  if (_register) return;
  Register();
  _register = true;
}

void LoadingTransition::Register() {
  Instance = this;
  sortingOrder = kSortingOrder;
  if (auto* canvas = gameObject().GetComponent<Canvas>()) canvas->SetSortOrder(sortingOrder);
  Hide();
  if (!transform().parent()) engine().DontDestroyOnLoad(&gameObject());
}

void LoadingTransition::Hide() {
  gameObject().SetActive(false);
  isShowing = false;
}

void LoadingTransition::Show(int index) {
  (void)index;
  isShowing = true;
  gameObject().SetActive(true);
}

Routine LoadingTransition::LoadingIn(int index, bool isIap) {
  if (loadingAds) loadingAds->SetActive(!isIap);
  if (loadingIap) loadingIap->SetActive(isIap);
  Show(index);
  SetAlpha(0);
  SetBlocksTouches(true);
  if (!fadeIn || !showLoadingAds) co_return;
  float t = 0;
  while (t < kFadeSeconds) {
    co_await NextFrame();
    // Unscaled time keeps the fade moving while the game's time scale is zero.
    t += engine().time().unscaledDelta;
    SetAlpha(t / kFadeSeconds);
  }
  co_await RealSeconds(delay_after_in_load_before_ads.Value());
}

Routine LoadingTransition::LoadingOut(std::function<void()> actionAfterShow) {
  if (fadeOut)
    co_await RealSeconds(delay_after_ads_to_action.Value());
  else
    co_await EndOfFrame();
  // The continuation runs while touches are still blocked, so no tap reaches the game before it
  // has been called.
  if (actionAfterShow) actionAfterShow();
  SetBlocksTouches(false);
  if (!fadeOut || !showLoadingAds) {
    Hide();
    co_return;
  }
  float t = 0;
  while (t < kFadeSeconds) {
    co_await NextFrame();
    t += engine().time().unscaledDelta;
    SetAlpha(1 - t / kFadeSeconds);
  }
  Hide();
}

void LoadingTransition::SetAlpha(float a) {
  alpha = std::clamp(a, 0.0f, 1.0f);
  if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void LoadingTransition::SetBlocksTouches(bool on) {
  blocksTouches = on;
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(on);
}

Routine LoadingTransition::ForceHide() {
  // With the 1.0 default this is 2 * 1.0 + 1 = 3 real seconds.
  co_await RealSeconds(2 * delay_after_in_load_before_ads.Value() + 1);
  Hide();
}

}  // namespace oj
