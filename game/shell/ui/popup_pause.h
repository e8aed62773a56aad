#pragma once
// The pause popup: music, sound and vibration switches, home, restart and next level (a rewarded
// video counts the level as completed). While it is open and items remain, play is frozen.
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/shell/ui/dialog.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class Popup_Pause : public Dialog {
  DESCRIBE(Popup_Pause, Dialog,
           Required(btnMusic, btnSound, btnVibration, imgHandleMusic, imgHandleSound, imgHandleVibration,
                    sprOnOffHandle, btnHome, btnRestart, btnNextLevel),
           Calls(OnMusic, OnSound, OnVibration, OnHome, OnRestart, OnNext, AutoHide))

  void CallStart();
  // Closes at once, without the hide clip (the level controller, when an item is done).
  void AutoHide();
  void OnMusic();
  void OnSound();
  void OnVibration();
  void OnHome();
  void OnRestart();
  void OnNext();
  void OnShowMusic();
  void OnShowSound();
  void OnShowVibration();
  void OnHide() override;
  void OnBackPressed() override;

  Ref<UIButton> btnMusic;
  Ref<UIButton> btnSound;
  Ref<UIButton> btnVibration;
  Ref<Image> imgHandleMusic;
  Ref<Image> imgHandleSound;
  Ref<Image> imgHandleVibration;
  std::vector<std::shared_ptr<Sprite>> sprOnOffHandle;  // 0: on, 1: off
  Ref<UIButton> btnHome;
  Ref<UIButton> btnRestart;
  Ref<UIButton> btnNextLevel;

 protected:
  void Start() override;
};

}  // namespace oj
