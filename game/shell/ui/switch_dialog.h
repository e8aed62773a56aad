#pragma once
// A popup with the music, sound and vibration switches: each button flips its setting, and the
// switch handles show what is set whenever the popup starts or opens.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/shell/ui/dialog.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class SwitchDialog : public Dialog {
  DESCRIBE(SwitchDialog, Dialog,
           Required(btnMusic, btnSound, btnVibration, imgHandleMusic, imgHandleSound, imgHandleVibration,
                    sprOnOffHandle),
           Calls(OnMusic, OnSound, OnVibration))

  void OnMusic();
  void OnSound();
  void OnVibration();
  void OnShowMusic();
  void OnShowSound();
  void OnShowVibration();

  Ref<UIButton> btnMusic;
  Ref<UIButton> btnSound;
  Ref<UIButton> btnVibration;
  Ref<Image> imgHandleMusic;
  Ref<Image> imgHandleSound;
  Ref<Image> imgHandleVibration;
  std::vector<std::shared_ptr<Sprite>> sprOnOffHandle;  // 0: on, 1: off

 protected:
  // Shows the three switches as set and wires their buttons.
  void Start() override;
  void ShowSwitches();
  // Tracks a flip by its shortcut name ("music_on", "sound_off" ...), as this popup's screen.
  virtual void TrackSwitch(const std::string& shortcut) = 0;
};

}  // namespace oj
