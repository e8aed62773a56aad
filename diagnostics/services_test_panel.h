#pragma once
// The SDK test scene's panel: a coin counter fed by rewarded videos, a button for every ad
// format, a no-ads button, a look-up of remote-configuration defaults, tab buttons and a button
// that wipes every preference. It waits for the kernel before it touches the ads service.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kernel/base_service.h"
#include "kernel/player_prefs.h"

namespace oj {

class ServicesTestPanel : public KernelLoadedView {
 public:
  DESCRIBE(ServicesTestPanel, KernelLoadedView,
           Optional(textCoin, tabPages, showButtons, noAdsButton, watchAdsButton, btnBannerShow, btnBannerHide,
                    btnBannerSwitchNative, btnBannerSwitchAdaptive, btnShowInterstitial, btnShowMrec, btnHideMrec,
                    btnDeleteAllPref, btnLogRemote, dropdownRemoteKey, logText, panelAds),
           Calls(GetReward, CallbackInter))

  static constexpr int kReward = 100;  // coins per rewarded video

  void UpdateCoin(int value);
  void GetReward();
  void CallbackInter();
  void OnKernelLoaded() override;
  int coins() const { return coin.Value(); }

  Ref<Text> textCoin;
  std::vector<Ref<GameObject>> tabPages;  // one per show button
  std::vector<Ref<Button>> showButtons;
  Ref<Button> noAdsButton, watchAdsButton, btnBannerShow, btnBannerHide, btnBannerSwitchNative, btnBannerSwitchAdaptive,
      btnShowInterstitial, btnShowMrec, btnHideMrec, btnDeleteAllPref, btnLogRemote;
  Ref<Dropdown> dropdownRemoteKey;
  Ref<Text> logText;            // part of the layout only
  Ref<RectTransform> panelAds;  // part of the layout only

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void LogRemote();
  void ShowTab(size_t index);

  PlayerPrefInt coin{"coin"};
  // The ads service outlives the scene: its video-loaded callback must not reach this panel
  // after it has gone.
  ConnectionId videoLoaded_ = 0;
  bool subscribed_ = false;
};

}  // namespace oj
