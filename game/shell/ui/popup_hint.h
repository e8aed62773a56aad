#pragma once
// The hint popup: the level's solved picture with its localised captions. Play is frozen while it
// is open and items remain; closing it only resumes play.
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/ui/dialog.h"

namespace oj {

class Popup_Hint : public Dialog {
  DESCRIBE(Popup_Hint, Dialog, Required(imgBase, txtHint), Calls(AutoHide))

  void CallStart();
  // Closes at once, without the hide clip (the level controller, when an item is done).
  void AutoHide();
  void OnHide() override;
  void OnBackPressed() override;

  Ref<Image> imgBase;              // the hint picture
  std::vector<Ref<Text>> txtHint;  // the caption slots
};

}  // namespace oj
