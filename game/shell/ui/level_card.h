#pragma once
// What a card of the home list shows, whichever kind: its number, a lock or its stars, its
// thumbnail and a badge on the newest level. Clicking the card calls OnClick.
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class LevelCard : public Behaviour {
  DESCRIBE(LevelCard, Behaviour,
           Required(rectLock, rectUnlock, rectStar, rectNonStar, rectStars, rectNoti, btnOnClick, imgThumb, txtLevel),
           Calls(OnClick))

  virtual void OnClick() = 0;

  int _IndexLevel = 0;
  Ref<RectTransform> rectLock;
  Ref<RectTransform> rectUnlock;
  Ref<RectTransform> rectStar;
  Ref<RectTransform> rectNonStar;
  std::vector<Ref<RectTransform>> rectStars;
  Ref<RectTransform> rectNoti;
  Ref<UIButton> btnOnClick;
  Ref<Image> imgThumb;
  Ref<Text> txtLevel;
  Ref<RectTransform> rectTransform;  // its own, taken from the object

 protected:
  void Awake() override;
  void Start() override;
  // Hides the card for a negative index; otherwise keeps the index and shows its number (one
  // more) and the badge. False when hidden.
  bool ShowIndex(int index, bool newest);
  // A locked card shows its lock and no stars; an open one its `stars` when `starred`.
  void ShowState(bool open, bool starred, int stars);
  static bool Cheat();
  static void Show(const Ref<RectTransform>& r, bool on);
  // The click on a card, as tracked.
  static void TrackClick();
};

}  // namespace oj
