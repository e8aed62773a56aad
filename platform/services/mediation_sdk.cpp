/*
 * Plays the part of an ad mediation SDK with placeholder ads. Banners and MRECs live in views_ by
 * unit id; other ads pass from loading_ to ready_ and then into card_, the single ad on screen.
 * Requests are journalled at once, and their results go through Answer to the subscribers of that
 * format by way of Notify. Initialize has to be answered before a load is requested, or the load
 * ends as a no-fill.
 */
#include "platform/services/mediation_sdk.h"

#include <cmath>

namespace oj::platform {

namespace {

// Each format's label in the mediation's own events and its key in settings and wire records.
struct FormatNames {
  AdFormat format;
  const char* label;
  const char* key;
};
constexpr FormatNames kFormatNames[] = {{AdFormat::Banner, "BANNER", "banner"},
                                        {AdFormat::Mrec, "MREC", "mrec"},
                                        {AdFormat::Interstitial, "INTER", "interstitial"},
                                        {AdFormat::Rewarded, "REWARDED", "rewarded"},
                                        {AdFormat::AppOpen, "APPOPEN", "app_open"}};

// Null for a value outside the table, which the two public lookups turn into empty text.
const FormatNames* NamesOf(AdFormat f) {
  for (const FormatNames& n : kFormatNames)
    if (n.format == f) return &n;
  return nullptr;
}

}  // namespace

const char* AdFormatLabel(AdFormat f) {
  const FormatNames* n = NamesOf(f);
  return n ? n->label : "";
}

const char* AdFormatKey(AdFormat f) {
  const FormatNames* n = NamesOf(f);
  return n ? n->key : "";
}

// The match is exact and on the key, not the label: "interstitial" is found, "INTER" is not.
std::optional<AdFormat> AdFormatFromKey(const std::string& key) {
  for (const FormatNames& n : kFormatNames)
    if (key == n.key) return n.format;
  return std::nullopt;
}

int PlaceholderAd::SecondsLeft() const {
  if (!rewarded() || rewardEarned) return 0;
  // Rounded up so that the countdown shows 1 while any part of the last second remains: 0.2
  // seconds left reads as 1.
  return static_cast<int>(std::ceil(kRewardSeconds - elapsed));
}

void LocalMediation::SetSdkKey(const std::string& key) {
  // The key is a secret: only whether one was given goes into the journal.
  Write("setSdkKey", {{"keySet", !key.empty()}});
}

void LocalMediation::SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) {
  Write("setTestDeviceAdvertisingIds", {{"count", ids.size()}});
}

void LocalMediation::SetHasUserConsent(bool consent) {
  consent_ = consent;
  Write("setHasUserConsent", {{"consent", consent}});
}

void LocalMediation::Initialize() {
  Write("initialize");
  // A repeated call is journalled but gets no second answer, so onInitialized_ runs once.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  Answer([this] {
    // Set before the hook runs, so that a load requested inside it can fill.
    initialized_ = true;
    initializing_ = false;
    Write("initialized");
    if (onInitialized_) onInitialized_();
  });
}

void LocalMediation::RequestAdvertisingId(std::function<void(const std::string&, bool, const std::string&)> done) {
  Write("requestAdvertisingId");
  Answer([this, done] {
    if (done) done(advertisingId, false, "");
  });
}

void LocalMediation::Subscribe(AdFormat format, FormatNotices notices) {
  subscriptions_[format].push_back(std::move(notices));
  Write("subscribe", {{"format", AdFormatKey(format)}, {"count", subscriptions_[format].size()}});
}

int LocalMediation::SubscriptionCount(AdFormat format) const {
  auto it = subscriptions_.find(format);
  return it == subscriptions_.end() ? 0 : static_cast<int>(it->second.size());
}

// Iterating over a copy keeps the loop valid when a notice subscribes and the vector grows. The
// newcomer is first called at the next notice.
void LocalMediation::Notify(AdFormat format, const std::function<void(const FormatNotices&)>& fn) {
  auto it = subscriptions_.find(format);
  if (it == subscriptions_.end()) return;
  auto subs = it->second;  // a notice may subscribe again
  for (auto& s : subs) fn(s);
}

AdInfo LocalMediation::Info(AdFormat format, const std::string& unit, bool withRevenue) const {
  AdInfo info;
  info.adUnitId = unit;
  info.networkName = networkName;
  info.adFormat = AdFormatLabel(format);
  // Revenue is filled in only for paid notices. A format with no entry in the table reports 0.
  if (withRevenue) {
    auto it = revenue.find(format);
    info.revenue = it == revenue.end() ? 0 : it->second;
    info.revenuePrecision = "estimated";
  }
  return info;
}

// Creating a unit again replaces its state. Whether it fills is settled here, so finishing
// initialization before the answer runs does not rescue it; ShouldFail is asked only when the
// format has fill and the SDK is initialized.
void LocalMediation::CreateView(AdFormat format, const std::string& unit, AdViewState state) {
  state.format = format;
  views_[unit] = state;
  bool fills = fill_.count(format) && initialized_ && !ShouldFail("load");
  Answer(
      [this, format, unit, fills] {
        auto it = views_.find(unit);
        if (it == views_.end()) return;  // destroyed before it loaded
        if (fills) {
          // Both flags change before the notice goes out, so a loaded handler that shows the view
          // at once gets its revenue notice.
          it->second.loaded = true;
          it->second.paidSinceLoad = false;
        }
        AnswerLoad(format, unit, fills);
      },
      kLoadSeconds);
}

void LocalMediation::CreateBanner(const std::string& unit, AdViewPosition position) {
  Write("createBanner", {{"unit", unit}, {"position", static_cast<int>(position)}});
  AdViewState s;
  s.position = position;
  CreateView(AdFormat::Banner, unit, s);
}

void LocalMediation::SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) {
  Write("setBannerBackgroundColor", {{"unit", unit}, {"rgba", {r, g, b, a}}});
}

// Depends only on the unit having been created, not on it being loaded or visible. An unknown unit
// has height 0.
float LocalMediation::BannerLayoutHeight(const std::string& unit) const {
  return views_.count(unit) ? (tablet ? 90.0f : 50.0f) : 0.0f;
}

void LocalMediation::CreateMrec(const std::string& unit, AdViewPosition position) {
  Write("createMrec", {{"unit", unit}, {"position", static_cast<int>(position)}});
  AdViewState s;
  s.position = position;
  CreateView(AdFormat::Mrec, unit, s);
}

void LocalMediation::CreateMrec(const std::string& unit, float x, float y) {
  Write("createMrec", {{"unit", unit}, {"x", x}, {"y", y}});
  AdViewState s;
  s.byCoordinates = true;
  s.x = x;
  s.y = y;
  CreateView(AdFormat::Mrec, unit, s);
}

void LocalMediation::ShowView(AdFormat format, const std::string& unit, bool show) {
  auto it = views_.find(unit);
  Write(show ? (format == AdFormat::Banner ? "showBanner" : "showMrec")
             : (format == AdFormat::Banner ? "hideBanner" : "hideMrec"),
        {{"unit", unit}, {"known", it != views_.end()}});
  // A unit created as another format is left alone, although the journal still lists it as known.
  if (it == views_.end() || it->second.format != format) return;
  it->second.visible = show;
  // Pays once per load: hiding and showing the view again sends no second revenue notice. The flag
  // is set before the answer is queued, so two quick show calls cannot both pay.
  if (show && it->second.loaded && !it->second.paidSinceLoad) {
    it->second.paidSinceLoad = true;
    Answer([this, format, unit] {
      if (!views_.count(unit)) return;
      Notify(format, [&](const FormatNotices& n) {
        if (n.revenuePaid) n.revenuePaid(unit, Info(format, unit, true));
      });
    });
  }
}

void LocalMediation::DestroyView(AdFormat format, const std::string& unit) {
  auto it = views_.find(unit);
  Write(format == AdFormat::Banner ? "destroyBanner" : "destroyMrec", {{"unit", unit}, {"known", it != views_.end()}});
  // Erasing the entry also silences a load still under way, since its answer looks the unit up
  // first.
  if (it != views_.end() && it->second.format == format) views_.erase(it);
}

// For ads that are kept ready until shown. A request for a unit already loading or ready is
// journalled and then dropped, with no notice of its own.
void LocalMediation::Load(AdFormat format, const std::string& unit) {
  Write("load", {{"format", AdFormatKey(format)}, {"unit", unit}});
  auto key = std::make_pair(format, unit);
  if (ready_.count(key) || loading_.count(key)) return;  // one ad per unit id at a time
  loading_.insert(key);
  bool fills = fill_.count(format) && initialized_ && !ShouldFail("load");
  Answer(
      [this, format, unit, key, fills] {
        // The sets are updated before the notices, so a loadFailed handler can call Load again at
        // once and a loaded handler can call Show.
        loading_.erase(key);
        if (fills) ready_.insert(key);
        AnswerLoad(format, unit, fills);
      },
      kLoadSeconds);
}

// Shared by views and full-screen ads. Every failure is reported as a no-fill, including a load
// requested before initialization.
void LocalMediation::AnswerLoad(AdFormat format, const std::string& unit, bool filled) {
  if (filled) {
    Write("loaded", {{"format", AdFormatKey(format)}, {"unit", unit}});
    Notify(format, [&](const FormatNotices& n) {
      if (n.loaded) n.loaded(unit, Info(format, unit));
    });
    return;
  }
  Write("loadFailed", {{"format", AdFormatKey(format)}, {"unit", unit}, {"code", kNoFill}});
  Notify(format, [&](const FormatNotices& n) {
    if (n.loadFailed) n.loadFailed(unit, AdError{kNoFill, "No fill"});
  });
}

bool LocalMediation::IsReady(AdFormat format, const std::string& unit) const {
  return ready_.count({format, unit}) != 0;
}

void LocalMediation::Show(AdFormat format, const std::string& unit) {
  auto key = std::make_pair(format, unit);
  bool ready = ready_.count(key) != 0;
  Write("show", {{"format", AdFormatKey(format)}, {"unit", unit}, {"ready", ready}});
  // Neither case sends a notice. While another ad is on screen, the ready one is kept for a later
  // call.
  if (!ready || card_) return;
  ready_.erase(key);  // an ad is shown once
  // The ad is already used up here, so a failed display needs a new Load too. card_ stays empty,
  // which leaves the screen free for another ad.
  if (ShouldFail("show")) {
    Answer([this, format, unit] {
      Write("displayFailed", {{"format", AdFormatKey(format)}, {"unit", unit}});
      Notify(format, [&](const FormatNotices& n) {
        if (n.displayFailed) n.displayFailed(unit, AdError{kDisplayError, "Ad failed to display"}, Info(format, unit));
      });
    });
    return;
  }
  PlaceholderAd card;
  card.format = format;
  card.unit = unit;
  // The card is up at once, before the displayed notice, so it can be clicked or closed in
  // between. The callback therefore carries its own format and unit.
  card_ = card;
  Answer([this, format, unit] {
    Write("displayed", {{"format", AdFormatKey(format)}, {"unit", unit}});
    Notify(format, [&](const FormatNotices& n) {
      if (n.displayed) n.displayed(unit, Info(format, unit));
    });
    Notify(format, [&](const FormatNotices& n) {
      if (n.revenuePaid) n.revenuePaid(unit, Info(format, unit, true));
    });
  });
}

void LocalMediation::ClickAd() {
  if (!card_) return;
  card_->clicks++;
  // Copied because the card may be closed before the answer runs.
  AdFormat format = card_->format;
  std::string unit = card_->unit;
  Write("click", {{"format", AdFormatKey(format)}, {"unit", unit}});
  Answer([this, format, unit] {
    Notify(format, [&](const FormatNotices& n) {
      if (n.clicked) n.clicked(unit, Info(format, unit));
    });
  });
}

void LocalMediation::CloseAd() {
  if (!card_) return;
  PlaceholderAd card = *card_;
  // Cleared before the notices, so a hidden handler can show the next ad without being turned
  // away.
  card_.reset();
  Write("close", {{"format", AdFormatKey(card.format)},
                  {"unit", card.unit},
                  {"seconds", card.elapsed},
                  {"rewardEarned", card.rewardEarned}});
  Answer([this, card] {
    // The reward notice goes out before the hidden one, so a game that resumes on hidden already
    // knows about it. Closing early sends only hidden.
    if (card.rewardEarned)
      Notify(card.format, [&](const FormatNotices& n) {
        if (n.receivedReward) n.receivedReward(card.unit, AdReward{"reward", 1}, Info(card.format, card.unit));
      });
    Write("hidden", {{"format", AdFormatKey(card.format)}, {"unit", card.unit}});
    Notify(card.format, [&](const FormatNotices& n) {
      if (n.hidden) n.hidden(card.unit, Info(card.format, card.unit));
    });
  });
}

// The card ages before the queued answers run, so an ad shown from a callback in this poll is not
// charged for time that passed before it appeared.
void LocalMediation::Poll(double realSeconds) {
  if (card_) {
    card_->elapsed += realSeconds;
    // The tolerance absorbs rounding in the summed frame times: ten steps of 0.1 add up to
    // 0.9999999999999999, which would miss a limit of 1 by a hair and cost another frame.
    if (card_->rewarded() && !card_->rewardEarned && card_->elapsed >= PlaceholderAd::kRewardSeconds - 1e-9)
      card_->rewardEarned = true;
  }
  StandIn::Poll(realSeconds);
}

}  // namespace oj::platform
