/*
 * Wires the test scene's controls in two steps: Start connects the coin text, the key list, the
 * tabs and the no-ads button, and OnKernelLoaded connects the ad buttons and the preference wipe
 * once the ads service can be resolved. Click handlers look the service up again at each press
 * instead of keeping a pointer. Coins change through the stored preference, whose change signal
 * redraws the text. OnDestroy drops the subscription held on the ads service.
 */
#include "diagnostics/services_test_panel.h"

#include "ads/ads_manager.h"
#include "analytics/fire_base_controller.h"
#include "analytics/vessa_log_creator.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "kernel/kernel.h"
#include "kernel/remote_config_controller.h"
#include "kernel/remote_config_key.h"
#include "kernel/testing_settings.h"
#include "kernel/ui_debug_log.h"

namespace oj {

namespace {
// The first ten remote keys, offered by the look-up in value order.
constexpr int kOfferedKeys = 10;
}  // namespace

void ServicesTestPanel::UpdateCoin(int value) {
  if (textCoin) textCoin->SetText(std::to_string(value));
}

// Writes the preference rather than the text: OnChanged, connected in Start, calls UpdateCoin.
// With 250 coins stored the new value is 350.
void ServicesTestPanel::GetReward() { coin.SetValue(coin.Value() + kReward); }

void ServicesTestPanel::CallbackInter() { Log("Next game"); }

void ServicesTestPanel::Start() {
  KernelLoadedView::Start();
  coin.OnChanged.Connect(this, &ServicesTestPanel::UpdateCoin);
  // Draws the stored total now, before any change is signalled.
  UpdateCoin(coin.Value());
  if (dropdownRemoteKey) {
    std::vector<std::string> keys;
    // The option text is the key's name, which LogRemote later passes to GetDefault as it stands;
    // values 0 to 9 must therefore be named keys.
    for (int i = 0; i < kOfferedKeys; ++i) keys.push_back(EnumName(static_cast<RemoteConfigKey>(i)));
    dropdownRemoteKey->ClearOptions();
    dropdownRemoteKey->AddOptions(keys);
  }
  if (btnLogRemote) btnLogRemote->onClick.AddListener(this, [this] { LogRemote(); });
  // The index is captured by value, so the button at index 2 opens the page at index 2 long after
  // the loop has ended.
  for (size_t i = 0; i < showButtons.size(); ++i)
    if (showButtons[i]) showButtons[i]->onClick.AddListener(this, [this, i] { ShowTab(i); });
  if (noAdsButton)
    noAdsButton->onClick.AddListener(this, [] {
      if (auto* ads = Kernel::Resolve<AdsManager>()) ads->EnableNoAds();
    });
}

void ServicesTestPanel::ShowTab(size_t index) {
  for (size_t i = 0; i < tabPages.size(); ++i)
    if (tabPages[i]) tabPages[i]->SetActive(i == index);
}

void ServicesTestPanel::LogRemote() {
  if (!dropdownRemoteKey) return;
  std::string key = dropdownRemoteKey->SelectedText();
  auto* firebase = Kernel::Resolve<FireBaseController>();
  SharedRemoteConfigController* remote = firebase ? firebase->RemoteConfig() : nullptr;
  if (!remote) {
    UIDebugLog::LogWarning("not found remote config " + key, false, LogType::Service);
    return;
  }
  // A key without a default: the look-up's own warning is the only output.
  if (const BaseRemoteConfigDefault* entry = remote->GetDefault(key))
    UIDebugLog::Log(key + ": " + entry->GetDefaultString(true), false, LogType::Service);
}

void ServicesTestPanel::OnKernelLoaded() {
  KernelLoadedView::OnKernelLoaded();
  AdsManager* ads = Kernel::Resolve<AdsManager>();
  // Without the service nothing below is wired, the preference wipe included, and OnDestroy has
  // nothing to disconnect.
  if (!ads) {
    UIDebugLog::Log("ServicesTestPanel: this scene has no ads service", false, LogType::Service);
    return;
  }
  if (watchAdsButton) {
    watchAdsButton->SetInteractable(ads->IsVideoAdsReady());
    // The callback holds the button's Ref, not the panel, and tests it before use.
    Ref<Button> watch = watchAdsButton;
    videoLoaded_ = ads->onVideoLoaded.Action().Connect(this, [watch](bool ready) {
      if (watch) watch->SetInteractable(ready);
    });
    subscribed_ = true;
    watchAdsButton->onClick.AddListener(this, [this] {
      if (auto* a = Kernel::Resolve<AdsManager>()) {
        // The callback's else branch must write the same "coin" key as the coin member, or a
        // reward paid after the panel has gone would miss the counter.
        Ref<ServicesTestPanel> self = this;
        a->ShowVideoAds(
            [self] {
              // The reward is the player's even when the panel has gone meanwhile.
              if (self)
                self->GetReward();
              else
                Prefs::SetInt("coin", Prefs::GetInt("coin") + kReward);
            },
            std::make_shared<VessaLogVideoRewarded>());
      }
    });
  }
  // Takes a member function pointer so that one helper serves the four plain show and hide calls;
  // a button not set in the scene is skipped.
  auto on = [this](const Ref<Button>& b, void (AdsManager::*call)()) {
    if (b)
      b->onClick.AddListener(this, [call] {
        if (auto* a = Kernel::Resolve<AdsManager>()) (a->*call)();
      });
  };
  on(btnBannerShow, &AdsManager::ShowBanner);
  on(btnBannerHide, &AdsManager::HideBanner);
  on(btnShowMrec, &AdsManager::ShowMrecBanner);
  on(btnHideMrec, &AdsManager::HideMrecBanner);
  if (btnBannerSwitchNative)
    btnBannerSwitchNative->onClick.AddListener(this, [] {
      if (auto* a = Kernel::Resolve<AdsManager>()) a->SwitchBanner(true);
    });
  if (btnBannerSwitchAdaptive)
    btnBannerSwitchAdaptive->onClick.AddListener(this, [] {
      if (auto* a = Kernel::Resolve<AdsManager>()) a->SwitchBanner(false);
    });
  if (btnShowInterstitial)
    btnShowInterstitial->onClick.AddListener(this, [this] {
      Ref<ServicesTestPanel> self = this;
      if (auto* a = Kernel::Resolve<AdsManager>())
        a->ShowInterstitial(
            VessaLogCreator::CreateDefaultLogInterstitial("test"), false, false,
            [self] {
              if (self) self->CallbackInter();
            },
            0);
    });
  if (btnDeleteAllPref)
    btnDeleteAllPref->onClick.AddListener(this, [] {
      Prefs::DeleteAll();
      TestingSettings::TurnOffBanner = false;
    });
}

void ServicesTestPanel::OnDestroy() {
  // Said plainly, though the owned subscription would also end with the panel.
  if (subscribed_)
    if (auto* ads = Kernel::Resolve<AdsManager>()) ads->onVideoLoaded.Action().Disconnect(videoLoaded_);
  // Cleared so that a repeated call would not disconnect the same id again.
  subscribed_ = false;
}

}  // namespace oj
