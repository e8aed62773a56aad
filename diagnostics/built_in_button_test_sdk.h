#pragma once
// A component for any button of any scene that runs one fixed publisher-layer test on click,
// chosen in the scene:
//
//   BuiltInButtonTestSdk: {Enum: ShowInters}
#include "engine/core/behaviour.h"

namespace oj {

OJ_ENUM(BuiltInFunctionTestSdk, FillTestAds = 0, EnableNoAds = 1, DisableNoAds = 2, ShowAdsIds = 3, ShowStatistics = 4,
        Vibrate = 5, AdmobInspector = 6, ShowInters = 7, LogStartLevel1000 = 8, OnScreenDebugLog = 9,
        OnScreenUiDebugLog = 10)

class BuiltInButtonTestSdk : public Behaviour {
 public:
  DESCRIBE(BuiltInButtonTestSdk, Behaviour, Optional(Enum, value), Calls(OnClick))

  static constexpr int kStartLevelOfTest = 1000;

  void OnClick() { Handler(Enum); }
  // Runs the test; a value outside the enumeration throws std::out_of_range and runs nothing.
  void Handler(BuiltInFunctionTestSdk testSdk);
  // Three lines in the service log: the refresh rate, the safe area's height, the screen's height.
  static void ShowStatistic();

  BuiltInFunctionTestSdk Enum = BuiltInFunctionTestSdk::FillTestAds;
  int value = 0;  // not used

 protected:
  void Start() override;
};

}  // namespace oj
