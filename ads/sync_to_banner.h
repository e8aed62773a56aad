#pragma once
// A view that shows its own object and a background bar only while a banner is on screen, and
// sizes the bar to the banner's height plus a margin, so the layout leaves room for it.
#include "kernel/kernel.h"

namespace oj {

class SyncToBanner : public KernelLoadedView {
 public:
  DESCRIBE(SyncToBanner, KernelLoadedView, Optional(bannerUiBackground, addHeight, iosHomeButtonHeight, test),
           Calls(Check))

  void OnKernelLoaded() override;
  void SetActive(bool value);
  // The bar's height in banner units: the banner's layout height plus the margin.
  void UpdateSize();
  void Check();
  // Whether the screen's safe area is shorter than the screen (a notch or a home indicator).
  bool HaveNotch() const;
  float AddHeight() const { return addHeight; }

  Ref<GameObject> bannerUiBackground;  // the bar behind the banner; optional
  float addHeight = 0;
  float iosHomeButtonHeight = 100;  // not used on this platform
  int test = 0;                     // not used
  float barHeight = 0;              // the bar's current height

 protected:
  void Start() override;
};

}  // namespace oj
