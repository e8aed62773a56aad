/*
 * Measures one full-screen show at a time on a single shared tracker. The show mark clears the
 * previous record, click, leave and return marks build on it, and the dismiss mark turns them into
 * metrics. The marks carry no ad identity, so a new show mark discards whatever the last show had
 * gathered.
 */
#include "ads/ad_duration_tracker.h"

#include <chrono>
#include <cmath>

#include "engine/core/engine.h"

namespace oj {
namespace {
std::function<double()>& ClockFn() {
  static std::function<double()> fn;
  return fn;
}
}  // namespace

AdDurationTracker& AdDurationTracker::Instance() {
  static AdDurationTracker tracker;
  return tracker;
}

void AdDurationTracker::SetClock(std::function<double()> now) { ClockFn() = std::move(now); }

double AdDurationTracker::Now() {
  if (ClockFn()) return ClockFn()();
  if (Engine::HasCurrent()) return Engine::Current().clock().Now();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void AdDurationTracker::OnAdShowedFullScreenContent() {
  leaveDuration = 0;
  numberOfClicks = 0;
  adShowedTime = Now();
  adDismissedTime.reset();
  adClickedTime.reset();
  adBounceBackTime.reset();
  userLeaveTime.reset();
  userReturnTime.reset();
}

void AdDurationTracker::OnUserClickedAd() {
  numberOfClicks++;
  // Later clicks raise the count but keep the first time. A click 2.1 s after the show stores 3.
  if ((!adClickedTime || *adClickedTime <= 0) && adShowedTime)
    adClickedTime = static_cast<int>(std::ceil(Now() - *adShowedTime));
}

void AdDurationTracker::OnUserLeavesApp() { userLeaveTime = Now(); }

void AdDurationTracker::OnUserReturnsToApp() {
  if (!userLeaveTime) return;
  userReturnTime = Now();
  double span = *userReturnTime - *userLeaveTime;
  leaveDuration += span;
  // Truncated and overwritten on each return, while leaveDuration keeps the exact sum.
  adBounceBackTime = static_cast<int>(span);
}

AdDurationTracker::AdMetrics AdDurationTracker::OnAdDismissedFullScreenContent() {
  if (!adShowedTime) return AdMetrics(0, 0, std::nullopt, std::nullopt);
  adDismissedTime = Now();
  // Shown at 100, dismissed at 130 with 12.5 s away gives 17.5, reported as 18.
  double d = *adDismissedTime - *adShowedTime - leaveDuration;
  // nearbyint rounds a half to the even neighbour under the default rounding mode.
  return AdMetrics(static_cast<int>(std::nearbyint(d)), numberOfClicks, adClickedTime, adBounceBackTime);
}

}  // namespace oj
