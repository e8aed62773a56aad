#pragma once
// The pause popup: music, sound and vibration switches, home, restart and next level (a rewarded
// video counts the level as completed). While it is open and items remain, play is frozen, and
// what moves by itself under it (the level's and the HUD's animations) holds still.
#include <string>

#include "game/shell/ui/motion_hold.h"
#include "game/shell/ui/switch_dialog.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class Popup_Pause : public SwitchDialog {
  DESCRIBE(Popup_Pause, SwitchDialog, Required(btnHome, btnRestart, btnNextLevel),
           Calls(OnHome, OnRestart, OnNext, AutoHide))

  void CallStart();
  // Closes at once, without the hide clip (the level controller, when an item is done).
  void AutoHide();
  void OnHome();
  void OnRestart();
  void OnNext();
  void OnHide() override;
  void OnBackPressed() override;

  Ref<UIButton> btnHome;
  Ref<UIButton> btnRestart;
  Ref<UIButton> btnNextLevel;

 protected:
  void Start() override;
  void OnDisable() override;
  void TrackSwitch(const std::string& shortcut) override;

 private:
  MotionHold stillUnder_;
};

}  // namespace oj
