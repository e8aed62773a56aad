#pragma once
// The full-screen overlay shown around an interstitial, on its own root canvas drawn above the
// game's: it fades in and blocks touches before the ad is asked for, and afterwards waits, runs
// the caller's continuation, lets touches through again and fades out. One overlay is registered
// for the whole run and survives scene loads.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "kernel/remote_prefs.h"

namespace oj {

class LoadingTransition : public Behaviour {
 public:
  DESCRIBE(LoadingTransition, Behaviour, Optional(canvasGroup, fadeIn, fadeOut, loadingAds, loadingIap, showLoadingAds))

  static constexpr float kFadeSeconds = 0.3f;  // real seconds of each fade
  static constexpr int kSortingOrder = 999;    // above the game's canvases
  static inline LoadingTransition* Instance = nullptr;

  void CheckRegister();
  void Register();
  void Hide();
  void Show(int index);
  Routine LoadingIn(int index, bool isIap);
  Routine LoadingOut(std::function<void()> actionAfterShow);
  Routine ForceHide();
  bool TurnOffForceHide = false;

  // What the canvas shows: its opacity, whether it takes every touch, its drawing order. Each
  // change is passed on to the overlay's canvas and its alpha group.
  float alpha = 0;
  bool blocksTouches = false;
  int sortingOrder = 0;
  bool isShowing = false;

  Ref<CanvasGroup> canvasGroup;  // the canvas's alpha group; the overlay's own when unset

  bool fadeIn = true;
  bool fadeOut = false;
  Ref<GameObject> loadingAds;  // the content shown for ads; the overlay's first child when unset
  Ref<GameObject> loadingIap;  // a second content, hidden for ads
  bool showLoadingAds = true;
  PlayerPrefRemoteFloat delay_after_in_load_before_ads{"delay_after_in_load_before_ads", 1.0f};
  PlayerPrefRemoteFloat delay_after_ads_to_action{"delay_after_ads_to_action", 0.5f};

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetAlpha(float a);
  void SetBlocksTouches(bool on);

  bool _register = false;
};

}  // namespace oj
