/*
 * Follows the ads service's banner state: it copies the current state once the kernel is loaded,
 * then reacts to each change. Without an ads service the visibility is left as it was.
 */
#include "ads/sync_to_banner.h"

#include "ads/ads_manager.h"
#include "engine/ui/ui_system.h"
#include "kernel/ui_debug_log.h"
#include "platform/device/device_info.h"

namespace oj {

void SyncToBanner::OnKernelLoaded() {
  auto* ads = Kernel::Resolve<AdsManager>();
  if (!ads) return;
  // The current state is read first because the connection below reports later changes, not a
  // banner that is already up.
  SetActive(ads->IsBannerShowing());
  ads->onBannerShow.Action().Connect(this, [this](bool shown) {
    UIDebugLog::Log(std::string("SyncToBanner: ") + (shown ? "True" : "False"), false, LogType::Service);
    SetActive(shown);
    UpdateSize();
  });
}

void SyncToBanner::SetActive(bool value) {
  gameObject().SetActive(value);
  if (bannerUiBackground) bannerUiBackground->SetActive(value);
}

void SyncToBanner::UpdateSize() { barHeight = AdsManager::BannerHeight + addHeight; }

void SyncToBanner::Check() {
  if (auto* ads = Kernel::Resolve<AdsManager>()) SetActive(ads->IsBannerShowing());
  UpdateSize();
}

bool SyncToBanner::HaveNotch() const {
  const auto* ui = engine().findSystem<UiSystem>();
  if (!ui) return false;  // no screen to measure
  const Vec2 size = ui->screenSize();
  const platform::ScreenInfo screen = platform::QueryScreen(static_cast<int>(size.x), static_cast<int>(size.y));
  // Only heights are compared: 2300 of 2400 gives true, while a cut-out at the side alone gives
  // false.
  return screen.safeArea.height < screen.height;
}

void SyncToBanner::Start() {
  KernelLoadedView::Start();
  UpdateSize();
}

}  // namespace oj
