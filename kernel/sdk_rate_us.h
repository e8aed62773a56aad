#pragma once
// The generic rate-us panel: a star choice that drives integer switches, rate and feedback
// panels, and a close.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "kernel/int_script.h"
#include "kernel/reactive.h"
#include "kernel/sdk_action_script.h"

namespace oj {

// A rate-us panel: star choice, rate and feedback panels, close.
class SdkRateUs : public Behaviour {
 public:
  DESCRIBE(SdkRateUs, Behaviour,
           Optional(starOnEnable, starScripts, onRateUs, rateUs, feedBack, showRateUsOnEnable, deactivateOnAwake,
                    additionalCloseButton),
           Calls(ShowRateUs, ChooseStar, RateUs, ShowFeedbackForm, Close, HandlerCloseClick))

  static inline SdkRateUs* Instance = nullptr;

  void ShowRateUs();
  void ChooseStar(int n);
  void RateUs();
  void ShowFeedbackForm();
  void Close();
  void HandlerCloseClick() {}

  ReactiveInt star;
  int starOnEnable = 0;
  std::vector<Ref<IntScript>> starScripts;
  std::vector<Ref<SdkActionScript>> onRateUs;
  Ref<GameObject> rateUs;
  Ref<GameObject> feedBack;
  std::function<void()> onCloseAction;
  bool showRateUsOnEnable = false;
  bool deactivateOnAwake = true;
  Event<> additionalCloseButton;  // the extra close button's click event, fired on close

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace oj
