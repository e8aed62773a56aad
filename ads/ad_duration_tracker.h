#pragma once
// Times one full-screen ad show: how long it stayed up, how often and how soon it was clicked,
// and how long the player was away from the app because of it. One tracker serves every source.
#include <functional>
#include <optional>

namespace oj {

class AdDurationTracker {
 public:
  // The result of one show.
  struct AdMetrics {
    AdMetrics() = default;
    AdMetrics(int duration, int clickCount, std::optional<int> clickTime, std::optional<int> bounceBackTime)
        : AdDuration(duration), AdClickCount(clickCount), AdClickTime(clickTime), AdBounceBackTime(bounceBackTime) {}
    int AdDuration = 0;                   // seconds shown minus seconds away, half to even
    int AdClickCount = 0;                 // clicks
    std::optional<int> AdClickTime;       // seconds from show to first click, rounded up
    std::optional<int> AdBounceBackTime;  // seconds away from the app
  };

  static AdDurationTracker& Instance();

  void OnAdShowedFullScreenContent();
  void OnUserClickedAd();
  void OnUserLeavesApp();
  void OnUserReturnsToApp();
  AdMetrics OnAdDismissedFullScreenContent();

  // The clock the marks read, seconds; the engine's wall clock unless a test sets another.
  static void SetClock(std::function<double()> now);

 private:
  static double Now();

  double leaveDuration = 0;  // seconds outside the app during the current show
  int numberOfClicks = 0;
  std::optional<double> adShowedTime;
  std::optional<double> adDismissedTime;
  std::optional<int> adClickedTime;     // seconds
  std::optional<int> adBounceBackTime;  // seconds
  std::optional<double> userLeaveTime;
  std::optional<double> userReturnTime;
};

}  // namespace oj
