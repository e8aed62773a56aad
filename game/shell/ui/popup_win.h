#pragma once
// The popup after a won level: the finished scene's picture, up to three stars, a praise line,
// and home, restart and next. Each button asks for an interstitial; its action runs when the
// popup has closed. In the scene "Level8" the rate prompt opens first, once per installation,
// and the chosen action runs when it closes.
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/ui/dialog.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class Popup_Win : public Dialog {
  DESCRIBE(Popup_Win, Dialog, Required(btnHome, btnRestart, btnNextLevel, img, imgStar, sprOnOff, txt),
           Calls(OnHome, OnRestart, OnNextLevel))

  // Fills the popup; `LevelNew` tells whether the win opened the next level for the first time.
  void CallStart(bool LevelNew);
  void OnHome();
  void OnRestart();
  void OnNextLevel();
  void OnHide() override;
  void OnBackPressed() override;

  // The praise keys, one drawn at random.
  static constexpr const char* kPraise[] = {"Good jobs!", "Well done!", "Amazing!", "Impressive!"};

  Ref<UIButton> btnHome;
  Ref<UIButton> btnRestart;
  Ref<UIButton> btnNextLevel;
  Ref<Image> img;                                 // the finished level's picture
  std::vector<Ref<Image>> imgStar;                // star images, in order
  std::vector<std::shared_ptr<Sprite>> sprOnOff;  // 0: earned star, 1: missing star
  Ref<Text> txt;                                  // the praise
  bool LevelNew = false;

 protected:
  void Start() override;

 private:
  void Leave(std::function<void()> action, const char* placement, const char* shortcut);
};

}  // namespace oj
