#pragma once
// The offer on a locked level card of the home screen: after a rewarded video the level opens
// out of turn and loads.
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/ui/dialog.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class Popup_OfferUnlock : public Dialog {
  DESCRIBE(Popup_OfferUnlock, Dialog, Required(btnPlay, img, txtLevel, txtDescription), Calls(OnPlay))

  // `spr` is the card's thumbnail, `Index` the level's 0-based index.
  void CallStart(std::shared_ptr<Sprite> spr, int Index);
  void OnPlay();
  void OnHide() override;
  void OnBackPressed() override;

  Ref<UIButton> btnPlay;
  Ref<Image> img;
  Ref<Text> txtLevel;
  Ref<Text> txtDescription;
  int _IndexLevel = 0;

 protected:
  void Start() override;

 private:
  void OnRewarded();
};

}  // namespace oj
