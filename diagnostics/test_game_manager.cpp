// The SDK test scene's small manager: once the kernel is ready it lets the banner show and
// sends one analytics event.
#include "ads/ads_manager.h"
#include "kernel/kernel.h"

namespace oj {

class TestGameManager : public KernelLoadedView {
 public:
  DESCRIBE(TestGameManager, KernelLoadedView)

  void OnKernelLoaded() override {
    KernelLoadedView::OnKernelLoaded();
    if (auto* ads = Kernel::Resolve<AdsManager>()) ads->CheckShowBanner();
    if (auto* firebase = Kernel::FindLink<FireBaseLink>()) firebase->LogEvent("start_game");
  }
};

}  // namespace oj
