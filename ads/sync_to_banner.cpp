// A view that shows its own object and a background bar only while a banner is on screen, and
// sizes the bar to the banner's height plus a margin, so the layout leaves room for it.
#include "ads/ads_manager.h"
#include "kernel/kernel.h"
#include "kernel/ui_debug_log.h"

namespace oj {

class SyncToBanner : public KernelLoadedView {
 public:
  DESCRIBE(SyncToBanner, KernelLoadedView, Optional(bannerUiBackground, addHeight, iosHomeButtonHeight, test),
           Calls(Check))

  void OnKernelLoaded() override {
    auto* ads = Kernel::Resolve<AdsManager>();
    if (!ads) return;
    SetActive(ads->IsBannerShowing());
    ads->onBannerShow.Action().Connect(this, [this](bool shown) {
      UIDebugLog::Log(std::string("SyncToBanner: ") + (shown ? "True" : "False"), false, LogType::Service);
      SetActive(shown);
      UpdateSize();
    });
  }

  void SetActive(bool value) {
    gameObject().SetActive(value);
    if (bannerUiBackground) bannerUiBackground->SetActive(value);
  }

  // The bar's height in banner units: the banner's layout height plus the margin.
  void UpdateSize() { barHeight = AdsManager::BannerHeight + addHeight; }

  void Check() {
    if (auto* ads = Kernel::Resolve<AdsManager>()) SetActive(ads->IsBannerShowing());
    UpdateSize();
  }

  bool HaveNotch() const { return false; }  // the desktop window has no cut-outs
  float AddHeight() const { return addHeight; }

  Ref<GameObject> bannerUiBackground;  // the bar behind the banner; optional
  float addHeight = 0;
  float iosHomeButtonHeight = 100;  // not used on this platform
  int test = 0;                     // not used
  float barHeight = 0;              // the bar's current height

 protected:
  void Start() override {
    KernelLoadedView::Start();
    UpdateSize();
  }
};

}  // namespace oj
