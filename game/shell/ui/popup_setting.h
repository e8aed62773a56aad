#pragma once
// The settings popup of the home screen: music, sound and vibration switches, a language chooser
// that folds out into the three other languages, and a rate-us button.
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/ui/dialog.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class Popup_Setting : public Dialog {
  DESCRIBE(Popup_Setting, Dialog,
           Required(btnMusic, btnSound, btnVibration, imgHandleMusic, imgHandleSound, imgHandleVibration,
                    sprOnOffHandle, btnLanguage, txtLanguage, rectLanguage, rectLanguages, txtLanguages, btnLanguages),
           Calls(OnMusic, OnSound, OnVibration, OnLanguage, RateUs))

  static constexpr Vec2 kFolded{380, 108};  // the chooser's frame, canvas units
  static constexpr Vec2 kUnfolded{380, 340};

  void CallStart();
  void OnMusic();
  void OnSound();
  void OnVibration();
  void OnLanguage();
  // Opens the app's store page.
  void RateUs();
  void OnShowMusic();
  void OnShowSound();
  void OnShowVibration();
  void OnShowLanguage();
  void OnHide() override;
  void OnBackPressed() override;

  Ref<UIButton> btnMusic;
  Ref<UIButton> btnSound;
  Ref<UIButton> btnVibration;
  Ref<Image> imgHandleMusic;
  Ref<Image> imgHandleSound;
  Ref<Image> imgHandleVibration;
  std::vector<std::shared_ptr<Sprite>> sprOnOffHandle;  // 0: on, 1: off
  Ref<UIButton> btnLanguage;
  Ref<Text> txtLanguage;
  Ref<RectTransform> rectLanguage;   // the chooser's frame
  Ref<RectTransform> rectLanguages;  // the fold-out part
  std::vector<Ref<Text>> txtLanguages;
  std::vector<Ref<UIButton>> btnLanguages;

 protected:
  void Start() override;

 private:
  void ChooseSlot(int slot);
};

}  // namespace oj
