#include "ads/stub_ad_sources.h"

#include "engine/core/log.h"
#include "kernel/remote_config_helper.h"
#include "kernel/service_settings.h"

namespace oj {

void AdsInstanceAdmob::SetupAction(int index, IntAction* onInitialized, BooleanAction* onVideoAdsLoaded,
                                   BaseAction<>* onVideoAdsRewarded, BooleanAction* bannerShowed, bool bannerShow,
                                   BaseAction<>* onPaidAd) {
  (void)onPaidAd;
  AdsInstance::SetupAction(index, onInitialized, onVideoAdsLoaded, onVideoAdsRewarded, bannerShowed, bannerShow,
                           nullptr);
  // A video is announced as loaded during setup, since nothing will load later to trigger it.
  VideoLoaded->Invoke(true);
  SetConsentReady(true);
  SetInitialized(true);
  CheckInitialized();
}

// The reward is granted within the call itself, with no ad and no wait.
void AdsInstanceAdmob::ShowVideoAds() {
  VideoRewarded->Invoke();
  Log("Dummy : ShowVideoAds");
}

void AdsInstanceIronSource::SetupAction(int index, IntAction* onInitialized, BooleanAction* onVideoAdsLoaded,
                                        BaseAction<>* onVideoAdsRewarded, BooleanAction* bannerShowed, bool bannerShow,
                                        BaseAction<>* onPaidAd) {
  sdkKey = ServiceSettings::Text("ironSourceAppKey");
  SetConsentReady(true);
  SetInitialized(true);
  AdsInstance::SetupAction(index, onInitialized, onVideoAdsLoaded, onVideoAdsRewarded, bannerShowed, bannerShow,
                           onPaidAd);
  CheckInitialized();
}

bool AdsInstanceIronSource::IsRemoteActive() {
  // The match is exact: the remote value has an underscore, unlike the ironsource member of
  // AdsPlatform.
  return RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform, false) == "iron_source";
}

}  // namespace oj
