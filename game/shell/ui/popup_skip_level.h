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
};

}  // namespace oj
