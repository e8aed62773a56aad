#pragma once
// The settings popup of the home screen: music, sound and vibration switches, a language chooser
// that folds out into the three other languages, and a rate-us button.
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/ui/switch_dialog.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class Popup_Setting : public SwitchDialog {
  DESCRIBE(Popup_Setting, SwitchDialog,
           Required(btnLanguage, txtLanguage, rectLanguage, rectLanguages, txtLanguages, btnLanguages),
           Calls(OnLanguage, RateUs))

  static constexpr Vec2 kFolded{380, 108};  // the chooser's frame, canvas units
  static constexpr Vec2 kUnfolded{380, 340};

  void CallStart();
  void OnLanguage();
  // Opens the app's store page.
  void RateUs();
  void OnShowLanguage();
  void OnHide() override;
  void OnBackPressed() override;

  Ref<UIButton> btnLanguage;
  Ref<Text> txtLanguage;
  Ref<RectTransform> rectLanguage;   // the chooser's frame
  Ref<RectTransform> rectLanguages;  // the fold-out part
  std::vector<Ref<Text>> txtLanguages;
  std::vector<Ref<UIButton>> btnLanguages;

 protected:
  void Start() override;
  void TrackSwitch(const std::string& shortcut) override;

 private:
  void ChooseSlot(int slot);
};

}  // namespace oj
