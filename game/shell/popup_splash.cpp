/*
 * Fills a bar over a given time, runs the caller's callback and then hides itself. CallStart2
 * fills it in one go; CallStart fills nine tenths, waits for an ad or the limit, then fills the
 * rest. Both schedule LoadEvent for the end and share one fill tween, one callback and one pending
 * hide.
 */
#include "game/shell/popup_splash.h"

#include "ads/ads_manager.h"
#include "kernel/kernel.h"

namespace oj {

namespace {
constexpr float kHideDelay = 1;     // real seconds from done to hidden
constexpr float kFirstPart = 0.9f;  // the bar's share filled while waiting for the ad
}  // namespace

void Popup_Splash::Awake() { Instance = this; }

TweenHandle Popup_Splash::Fill(float to, float seconds) {
  if (!imgProcess) return {};
  Image* img = imgProcess.get();
  return Tween(Accessor<float>{[img] { return img->GetFillAmount(); }, [img](float v) { img->SetFillAmount(v); }})
      .To(to, seconds)
      .Ease(Ease::Linear);
}

void Popup_Splash::Show() {
  // A hide still due from an earlier showing must not cut this one short.
  if (hide_) engine().scheduler().Cancel(hide_);
  hide_ = 0;
  gameObject().SetActive(true);
}

void Popup_Splash::CallStart2(float time, std::function<void()> done) {
  Show();
  if (imgProcess) imgProcess->SetFillAmount(0);
  fill_ = Fill(1, time);
  eventDone = std::move(done);
  After(time, [this] { LoadEvent(); });
}

void Popup_Splash::CallStart(float time, std::function<void()> done) {
  if (maxLoadingTime < time) maxLoadingTime = time;
  Show();
  if (imgProcess) imgProcess->SetFillAmount(0);
  fill_ = Fill(kFirstPart, time * kFirstPart);
  eventDone = std::move(done);
  Run(WaitForAd(time));
}

Routine Popup_Splash::WaitForAd(float time) {
  auto adReady = [] {
    AdsManager* ads = Kernel::Resolve<AdsManager>();
    return ads && ads->IsAppOpenAdsReady();
  };
  float waited = 0;
  while (!adReady() && waited < maxLoadingTime) {
    co_await NextFrame();
    waited += engine().time().delta;
  }
  // An early ad does not shorten the splash: with a time of 5 and an ad ready after 2 seconds, 3
  // more are waited.
  if (waited < time) co_await Seconds(time - waited);
  co_await EndOfFrame();
  // Two tweens must not drive the same bar at once.
  if (fill_.IsActive()) fill_.Kill();
  if (adReady()) Kernel::Resolve<AdsManager>()->ShowAppOpenAds();
  fill_ = Fill(1, time * (1 - kFirstPart));
  After(time * (1 - kFirstPart), [this] { LoadEvent(); });
}

void Popup_Splash::LoadEvent() {
  if (eventDone) {
    // Calling a copy lets the callback assign eventDone without destroying the function that is
    // running.
    auto done = eventDone;
    done();
  }
  hide_ = AfterReal(kHideDelay, [this] {
    hide_ = 0;
    gameObject().SetActive(false);
  });
}

}  // namespace oj
