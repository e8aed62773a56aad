/*
 * Runs one developer test when the button on the same object is clicked. Start subscribes to the
 * button, the click reaches Handler with the value set in the scene, and Handler calls the ads
 * service, the analytics log, the kernel's log windows or ShowStatistic. Ad tests share a wrapper
 * that looks the service up on each call, so a scene without one gets a log line instead of a null
 * dereference.
 */
#include "diagnostics/built_in_button_test_sdk.h"

#include <cstdio>
#include <stdexcept>

#include "ads/ads_manager.h"
#include "analytics/vessa_log_creator.h"
#include "analytics/vessa_log_level.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "kernel/kernel.h"
#include "kernel/ui_debug_log.h"
#include "platform/device/device_info.h"

namespace oj {

void BuiltInButtonTestSdk::Start() {
  // On an object without a Button no listener is added; Handler can still be called directly.
  if (auto* button = gameObject().GetComponent<Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
}

void BuiltInButtonTestSdk::Handler(BuiltInFunctionTestSdk testSdk) {
  AdsManager* ads = Kernel::Resolve<AdsManager>();
  auto withAds = [ads](auto&& run) {
    if (ads)
      run(*ads);
    else
      UIDebugLog::Log("BuiltInButtonTestSdk: this scene has no ads service", false, LogType::Service);
  };
  switch (testSdk) {
    case BuiltInFunctionTestSdk::FillTestAds:
      withAds([](AdsManager& a) { a.EnableTestAdsThenClearAds(); });
      return;
    case BuiltInFunctionTestSdk::EnableNoAds:
      withAds([](AdsManager& a) { a.EnableNoAds(); });
      return;
    case BuiltInFunctionTestSdk::DisableNoAds:
      withAds([](AdsManager& a) { a.DisableNoAds(); });
      return;
    case BuiltInFunctionTestSdk::ShowAdsIds:
      withAds([](AdsManager& a) { a.ShowAdsIds(); });
      return;
    case BuiltInFunctionTestSdk::ShowStatistics:
      ShowStatistic();
      return;
    case BuiltInFunctionTestSdk::Vibrate:
      return;
    case BuiltInFunctionTestSdk::AdmobInspector:
      withAds([](AdsManager& a) { a.ShowDebugInspector(); });
      return;
    case BuiltInFunctionTestSdk::ShowInters:
      withAds([](AdsManager& a) {
        a.ShowInterstitial(VessaLogCreator::CreateDefaultLogInterstitial("test"), false, true, nullptr, 0);
      });
      return;
    case BuiltInFunctionTestSdk::LogStartLevel1000: {
      auto record = std::make_shared<VessaLogLevelStart>();
      record->level = kStartLevelOfTest;
      record->Post(false, 0);
      return;
    }
    case BuiltInFunctionTestSdk::OnScreenDebugLog:
      Kernel::AddOnScreenDebugLog();
      return;
    case BuiltInFunctionTestSdk::OnScreenUiDebugLog:
      Kernel::AddOnScreenDebugLog2();
      return;
  }
  // Each case returns, so only a value without a case, such as 11 cast to the enumeration, gets
  // here.
  throw std::out_of_range("BuiltInButtonTestSdk: no test " + std::to_string(static_cast<int>(testSdk)));
}

void BuiltInButtonTestSdk::ShowStatistic() {
  // With no current engine or no UI system, the query is made for 540 x 960, so the lines can be
  // logged in either state.
  Vec2 size = Engine::HasCurrent() && Engine::Current().findSystem<UiSystem>()
                  ? Engine::Current().findSystem<UiSystem>()->screenSize()
                  : Vec2(540, 960);
  platform::ScreenInfo screen = platform::QueryScreen(static_cast<int>(size.x), static_cast<int>(size.y));
  char safe[32];
  // %g drops trailing zeros: a height of 960 is logged as 960, where std::to_string on a float
  // would give 960.000000.
  std::snprintf(safe, sizeof safe, "%g", static_cast<double>(screen.safeArea.height));
  UIDebugLog::Log("refreshRate:" + std::to_string(screen.refreshRate), false, LogType::Service);
  UIDebugLog::Log(std::string("Screen.safeArea.height:") + safe, false, LogType::Service);
  UIDebugLog::Log("Screen.height:" + std::to_string(screen.height), false, LogType::Service);
}

}  // namespace oj
