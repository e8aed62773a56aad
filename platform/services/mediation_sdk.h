#pragma once
// The ad-mediation platform: start-up and consent, banner and medium-rectangle views, and
// interstitial, rewarded and app-open ads by unit id, with their notices.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/stand_in.h"

namespace oj::platform {

enum class AdFormat { Banner, Mrec, Interstitial, Rewarded, AppOpen };
// The format's name as notices carry it ("BANNER", "MREC", "INTER", "REWARDED", "APPOPEN").
const char* AdFormatLabel(AdFormat f);
// The format's name in settings ("banner", "mrec", "interstitial", "rewarded", "app_open").
const char* AdFormatKey(AdFormat f);
std::optional<AdFormat> AdFormatFromKey(const std::string& key);

enum class AdViewPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string adFormat;  // AdFormatLabel
  double revenue = 0;    // US dollars
  std::string revenuePrecision;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// The notices of one format; unset members are skipped.
struct FormatNotices {
  std::function<void(const std::string& unit, const AdInfo&)> loaded;
  std::function<void(const std::string& unit, const AdError&)> loadFailed;
  std::function<void(const std::string& unit, const AdInfo&)> displayed;
  std::function<void(const std::string& unit, const AdError&, const AdInfo&)> displayFailed;
  std::function<void(const std::string& unit, const AdInfo&)> clicked;
  std::function<void(const std::string& unit, const AdInfo&)> hidden;
  std::function<void(const std::string& unit, const AdInfo&)> revenuePaid;
  std::function<void(const std::string& unit, const AdReward&, const AdInfo&)> receivedReward;
};

class MediationSdk {
 public:
  virtual ~MediationSdk() = default;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual bool HasUserConsent() const = 0;
  // The started notice, raised once when Initialize has finished.
  virtual void SetInitializedHandler(std::function<void()> handler) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ShowMediationDebugger() = 0;
  // The device's advertising identifier, asked asynchronously (id, tracking enabled, error).
  virtual void RequestAdvertisingId(std::function<void(const std::string&, bool, const std::string&)> done) = 0;

  // Every subscription receives every notice of its format.
  virtual void Subscribe(AdFormat format, FormatNotices notices) = 0;

  // Creating a view also loads it.
  virtual void CreateBanner(const std::string& unit, AdViewPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;
  virtual void DestroyBanner(const std::string& unit) = 0;
  // Layout height in density-independent pixels.
  virtual float BannerLayoutHeight(const std::string& unit) const = 0;
  virtual void CreateMrec(const std::string& unit, AdViewPosition position) = 0;
  // At density-independent coordinates from the top left.
  virtual void CreateMrec(const std::string& unit, float x, float y) = 0;
  virtual void ShowMrec(const std::string& unit) = 0;
  virtual void HideMrec(const std::string& unit) = 0;
  virtual void DestroyMrec(const std::string& unit) = 0;

  virtual void Load(AdFormat fullScreen, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat fullScreen, const std::string& unit) const = 0;
  virtual void Show(AdFormat fullScreen, const std::string& unit) = 0;

  virtual float ScreenDensity() const = 0;
  virtual bool IsTablet() const = 0;
};

// The full-screen card the stand-in puts up instead of an ad: plainly a placeholder. A
// rewarded card counts down before its reward is earned; closing it earlier earns nothing.
struct PlaceholderAd {
  static constexpr double kRewardSeconds = 3.0;
  AdFormat format = AdFormat::Interstitial;
  std::string unit;
  double elapsed = 0;  // real seconds on screen
  int clicks = 0;
  bool rewardEarned = false;
  // Whole seconds left on a rewarded card's countdown (0 once earned or for other formats).
  int SecondsLeft() const;
  bool rewarded() const { return format == AdFormat::Rewarded; }
  static constexpr const char* kLabel = "Placeholder ad";
};

struct AdViewState {
  AdFormat format;
  AdViewPosition position = AdViewPosition::BottomCenter;
  float x = 0, y = 0;  // when placed by coordinates
  bool byCoordinates = false;
  bool loaded = false;
  bool visible = false;
  bool paidSinceLoad = false;
};

class LocalMediation final : public MediationSdk, public StandIn {
 public:
  static constexpr double kLoadSeconds = 0.2;  // host time a load takes
  static constexpr int kNoFill = 204;
  static constexpr int kDisplayError = -23;

  LocalMediation() : StandIn("mediation") {}

  // Which formats fill; the others answer every load with "no fill".
  void SetFill(std::set<AdFormat> formats) { fill_ = std::move(formats); }
  const std::set<AdFormat>& fill() const { return fill_; }
  // The revenue of one impression of a format, US dollars.
  std::map<AdFormat, double> revenue = {{AdFormat::Banner, 0.0002},
                                        {AdFormat::Mrec, 0.0005},
                                        {AdFormat::Interstitial, 0.004},
                                        {AdFormat::Rewarded, 0.012},
                                        {AdFormat::AppOpen, 0.003}};
  std::string networkName = "PlaceholderNetwork";

  void SetSdkKey(const std::string& key) override;
  void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) override;
  void SetHasUserConsent(bool consent) override;
  bool HasUserConsent() const override { return consent_; }
  void SetInitializedHandler(std::function<void()> handler) override { onInitialized_ = std::move(handler); }
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  void ShowMediationDebugger() override { Write("showMediationDebugger"); }
  void RequestAdvertisingId(std::function<void(const std::string&, bool, const std::string&)> done) override;
  void Subscribe(AdFormat format, FormatNotices notices) override;
  void CreateBanner(const std::string& unit, AdViewPosition position) override;
  void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) override;
  void ShowBanner(const std::string& unit) override { ShowView(AdFormat::Banner, unit, true); }
  void HideBanner(const std::string& unit) override { ShowView(AdFormat::Banner, unit, false); }
  void DestroyBanner(const std::string& unit) override { DestroyView(AdFormat::Banner, unit); }
  float BannerLayoutHeight(const std::string& unit) const override;
  void CreateMrec(const std::string& unit, AdViewPosition position) override;
  void CreateMrec(const std::string& unit, float x, float y) override;
  void ShowMrec(const std::string& unit) override { ShowView(AdFormat::Mrec, unit, true); }
  void HideMrec(const std::string& unit) override { ShowView(AdFormat::Mrec, unit, false); }
  void DestroyMrec(const std::string& unit) override { DestroyView(AdFormat::Mrec, unit); }
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit) override;
  float ScreenDensity() const override { return density; }
  bool IsTablet() const override { return tablet; }

  float density = 2.0f;
  bool tablet = false;
  std::string advertisingId = "00000000-0000-4000-8000-000000000001";

  // The card on screen, if any, and what the player can do with it.
  const PlaceholderAd* CurrentAd() const { return card_ ? &*card_ : nullptr; }
  void ClickAd();
  void CloseAd();
  // Views by unit id, for the host's drawing and for tests.
  const std::map<std::string, AdViewState>& views() const { return views_; }
  int SubscriptionCount(AdFormat format) const;

  void Poll(double realSeconds) override;

 private:
  AdInfo Info(AdFormat format, const std::string& unit, bool withRevenue = false) const;
  void CreateView(AdFormat format, const std::string& unit, AdViewState state);
  void ShowView(AdFormat format, const std::string& unit, bool show);
  void DestroyView(AdFormat format, const std::string& unit);
  // Raises one notice on every subscription of the format.
  void Notify(AdFormat format, const std::function<void(const FormatNotices&)>& fn);
  // Journals and announces the end of a load: loaded when `filled`, otherwise failed with no fill.
  void AnswerLoad(AdFormat format, const std::string& unit, bool filled);

  std::set<AdFormat> fill_ = {AdFormat::Rewarded};
  std::map<AdFormat, std::vector<FormatNotices>> subscriptions_;
  std::map<std::string, AdViewState> views_;
  std::set<std::pair<AdFormat, std::string>> ready_;
  std::set<std::pair<AdFormat, std::string>> loading_;
  std::optional<PlaceholderAd> card_;
  std::function<void()> onInitialized_;
  bool consent_ = false;
  bool initialized_ = false;
  bool initializing_ = false;
};

}  // namespace oj::platform
