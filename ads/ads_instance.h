#pragma once
// The base of an ad source: a component that wraps one mediation SDK (or stands in for one).
// The ads service finds every source on its own object, keeps the active ones, hands each its
// callbacks once, and from then on reaches every format only through these operations.
#include <string>

#include "ads/ad_duration_tracker.h"
#include "engine/core/behaviour.h"
#include "kernel/actions.h"

namespace oj {

class AdsManager;

// The state of one ad format inside a source.
OJ_ENUM(AdsState, NotStart = 0, Requesting = 1, Failed = 2, Loaded = 3, Showing = 4, Closed = 5, Hidden = 6)

class AdsInstance : public Behaviour {
 public:
  DESCRIBE(AdsInstance, Behaviour, Optional(testAds, isDefault))

  using AdsState = oj::AdsState;

  virtual bool LoadNative();
  virtual bool LoadMrec();
  virtual bool ConsentReady() const { return consentReady_; }
  virtual void SetConsentReady(bool on) { consentReady_ = on; }
  virtual bool Initialized() const { return initialized_; }
  virtual void SetInitialized(bool on) { initialized_ = on; }
  virtual void SetupAction(int index, IntAction* onInitialized, BooleanAction* onVideoAdsLoaded,
                           BaseAction<>* onVideoAdsRewarded, BooleanAction* bannerShowed, bool bannerShow,
                           BaseAction<>* onPaidAd);
  virtual void LoadGDPR() {}
  virtual void OnTrackingYes(bool value) { (void)value; }
  virtual void FillTestAdsId() {}
  virtual void EnableTestAds() { testAds = true; }
  virtual void ShowId() {}
  virtual void ShowVideoAds() = 0;
  virtual void LoadVideoAds() = 0;
  virtual bool IsVideoAdsReady() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial(bool isOnFocus) = 0;
  virtual void CheckShowBanner() = 0;
  virtual bool BannerIsShowing() = 0;
  virtual bool IntersIsShowing() = 0;
  virtual bool VideoIsShowing() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool IsInitialized() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideNativeBanner() = 0;
  virtual void ShowNativeBanner() = 0;
  virtual bool IsNativeReady() = 0;
  virtual void ShowMrecBanner() = 0;
  virtual void HideMrecBanner() = 0;
  virtual bool IsMrecBannerReady() = 0;
  virtual bool ShowAppOpenAds() = 0;
  virtual bool IsAppOpenAdsReady() = 0;
  virtual bool IsRemoteActive() = 0;
  virtual void HideNative() { HideNativeBanner(); }
  virtual bool SwitchNativeBanner(bool toNative);
  virtual void RequestNewAds() = 0;
  virtual void ShowDebugger() = 0;
  // Game time stands still while a full-screen ad that needs it is up.
  virtual void OnAdsShowed();
  // Time runs again, then the service's interstitial continuation step.
  virtual void OnAdsClosed();
  // Ten seconds of leave grace after an app-open ad.
  virtual void ResetTimeShowOnFocusInter();

  // Reports the source ready when it is both initialised and consent-ready.
  void CheckInitialized();
  // The last `tailLength` characters, or the empty text when the source is shorter.
  static std::string GetLast(const std::string& source, int tailLength);

  int index() const { return _index; }
  AdsManager* manager() const;

  bool testAds = false;  // use the networks' published sample unit ids
  bool showBanner = true;
  bool isDefault = true;  // chosen when remote configuration selects no source
  bool isNative = false;

 protected:
  IntAction placeholderInitialized_;
  BooleanAction placeholderLoaded_;
  BaseAction<> placeholderRewarded_;
  BaseAction<> placeholderPaid_;
  BooleanAction placeholderBanner_;
  IntAction* InitializedEvent = &placeholderInitialized_;
  BaseAction<>* VideoRewarded = &placeholderRewarded_;
  BaseAction<>* OnPaidAd = &placeholderPaid_;
  BooleanAction* OnBannerShow = &placeholderBanner_;
  BooleanAction* VideoLoaded = &placeholderLoaded_;
  AdDurationTracker* adDurationTracker = nullptr;
  int _index = 0;

 private:
  bool consentReady_ = false;
  bool initialized_ = false;
};

}  // namespace oj
