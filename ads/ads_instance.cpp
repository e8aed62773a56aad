/*
 * Supplies the behaviour ad sources share: callback wiring, the swap between plain and native
 * banner, the game-time stop around full-screen ads and the readiness report. The event pointers
 * start on placeholders, so they can be invoked before SetupAction, but adDurationTracker stays
 * null until SetupAction has run.
 */
#include "ads/ads_instance.h"

#include "ads/ads_manager.h"
#include "kernel/remote_config_helper.h"

namespace oj {

bool AdsInstance::LoadNative() { return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::load_native_ads, false); }
bool AdsInstance::LoadMrec() { return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::load_mrec_ads, false); }

void AdsInstance::SetupAction(int index, IntAction* onInitialized, BooleanAction* onVideoAdsLoaded,
                              BaseAction<>* onVideoAdsRewarded, BooleanAction* bannerShowed, bool bannerShow,
                              BaseAction<>* onPaidAd) {
  adDurationTracker = &AdDurationTracker::Instance();
  _index = index;
  // A null argument keeps the current target. The pointers are not owned, so the callbacks must
  // outlive their use here.
  if (onInitialized) InitializedEvent = onInitialized;
  if (onVideoAdsLoaded) VideoLoaded = onVideoAdsLoaded;
  if (onVideoAdsRewarded) VideoRewarded = onVideoAdsRewarded;
  if (bannerShowed) OnBannerShow = bannerShowed;
  OnPaidAd = onPaidAd ? onPaidAd : &placeholderPaid_;
  showBanner = bannerShow;
}

bool AdsInstance::SwitchNativeBanner(bool toNative) {
  if (toNative == isNative) return false;
  if (toNative) {
    // Checked before the plain banner is hidden, so a refused switch leaves the screen as it was.
    if (!IsNativeReady()) return false;
    HideBanner();
    ShowNativeBanner();
    isNative = true;
  } else {
    isNative = false;
    HideNativeBanner();
    ShowBanner();
  }
  return true;
}

void AdsInstance::OnAdsShowed() { engine().SetTimeScale(0); }

void AdsInstance::OnAdsClosed() {
  // Sets the scale to 1 whatever it was before the ad.
  engine().SetTimeScale(1);
  if (auto* m = manager()) m->StartCallbackInter();
}

void AdsInstance::ResetTimeShowOnFocusInter() {
  if (auto* m = manager()) m->ResetTimeShowOnFocusInter();
}

void AdsInstance::CheckInitialized() {
  if (Initialized() && ConsentReady()) InitializedEvent->Invoke(_index);
}

std::string AdsInstance::GetLast(const std::string& source, int tailLength) {
  // With a tail of 6, "abcdefgh" gives "cdefgh" and "abc" gives the empty text.
  if (source.empty() || tailLength < 0 || source.size() < static_cast<size_t>(tailLength)) return {};
  return source.substr(source.size() - static_cast<size_t>(tailLength));
}

AdsManager* AdsInstance::manager() const { return gameObject().GetComponent<AdsManager>(); }

}  // namespace oj
