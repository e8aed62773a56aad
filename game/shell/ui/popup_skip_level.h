#pragma once
// The skip popup: a rewarded video wins the level with one star. Play is frozen while it is open
// and while the video plays; the freeze is released whenever no reward comes.
#include "game/shell/ui/dialog.h"

namespace oj {

class Popup_SkipLevel : public Dialog {
  DESCRIBE(Popup_SkipLevel, Dialog, Calls(OnSkipLevel))

  void CallStart();
  // The skip button (bound in the template).
  void OnSkipLevel();
  void OnHide() override;
  void OnBackPressed() override;

 private:
  void OnSkipRewarded();
  void OnSkipNotRewarded();
  // Follows the video on real time: when it never shows, or closes without paying, the freeze
  // is released.
  void WatchVideo();

  static constexpr float kWatchStep = 0.2f;    // real seconds between looks
  static constexpr float kShowGrace = 3.0f;    // real seconds for a requested video to show
  static constexpr float kRewardGrace = 1.0f;  // real seconds after it closed for the reward

  bool waiting_ = false;  // a video was asked for and has neither paid nor given up
  bool seen_ = false;     // the video has been seen showing
  float quiet_ = 0;       // real seconds without a video showing
};

}  // namespace oj
