// The SDK test scene's small manager: once the kernel is ready it lets the banner show and
// sends one analytics event. The kernel can be ready a frame before the analytics platform has
// answered its dependency check, and an event sent then is lost; the event waits for it.
#include "ads/ads_manager.h"
#include "analytics/fire_base_controller.h"
#include "kernel/kernel.h"

namespace oj {

class TestGameManager : public KernelLoadedView {
 public:
  DESCRIBE(TestGameManager, KernelLoadedView)

  void OnKernelLoaded() override {
    KernelLoadedView::OnKernelLoaded();
    if (auto* ads = Kernel::Resolve<AdsManager>()) ads->CheckShowBanner();
    Run(SendStartGame());
  }

 private:
  Routine SendStartGame() {
    co_await Until([] { return FireBaseController::DependencyStatusAvailable; });
    if (auto* firebase = Kernel::FindLink<FireBaseLink>()) firebase->LogEvent("start_game");
  }
};

}  // namespace oj
