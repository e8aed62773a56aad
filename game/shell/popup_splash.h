#pragma once
// The start-up screen: a progress bar, driven by time, over the first level scene while it
// loads. On every start but the first it waits, up to a limit, for an app-open ad and shows it
// before the bar completes.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace oj {

class Popup_Splash : public Behaviour {
 public:
  DESCRIBE(Popup_Splash, Behaviour, Optional(maxLoadingTime, imgProcess), Calls(LoadEvent))

  static inline Ref<Popup_Splash> Instance;

  float maxLoadingTime = 6;  // longest wait for an app-open ad, seconds; raised to the time asked for
  std::function<void()> eventDone;
  Ref<Image> imgProcess;  // the bar; its fill goes from 0 to 1

  // The splash that waits for an app-open ad.
  void CallStart(float time, std::function<void()> done);
  // The plain splash: fills over `time` seconds, then done.
  void CallStart2(float time, std::function<void()> done);
  // Runs the done callback, then hides the splash 1 s later (real time).
  void LoadEvent();

 protected:
  void Awake() override;

 private:
  Routine WaitForAd(float time);
  TweenHandle Fill(float to, float seconds);
  void Show();
  TweenHandle fill_;
  CallId hide_ = 0;
};

}  // namespace oj
