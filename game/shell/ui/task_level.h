#pragma once
// A level card of the home list. A normal card shows its level locked, open or completed with
// its stars and thumbnail, and a badge on the newest level; clicking it loads the level, or
// offers to unlock it. A special card opens when the star total reaches its threshold.
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class TaskLevel : public Behaviour {
  DESCRIBE(TaskLevel, Behaviour,
           Required(rectLock, rectUnlock, rectStar, rectNonStar, rectStars, rectNoti, btnOnClick, imgThumb, txtLevel),
           Calls(OnClick))

  // Fills the card with the 0-based level `IndexLevel`; a negative index hides it.
  void CallStart(int IndexLevel);
  void OnClick();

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

 private:
  std::shared_ptr<Sprite> thumbnail_;  // the level's whole picture; the card shows a cut of it
};

class TaskLevelSPC : public Behaviour {
  DESCRIBE(TaskLevelSPC, Behaviour,
           Required(rectLock, rectUnlock, rectStar, rectNonStar, rectStars, rectNoti, btnOnClick, imgThumb, txtLevel,
                    txtStar),
           Calls(OnClick))

  // Fills the card with the 0-based special level `IndexLevel`; a negative index hides it.
  void CallStart(int IndexLevel);
  void OnClick();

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
  Ref<Text> txtStar;  // stars needed to open it
  Ref<RectTransform> rectTransform;

 protected:
  void Awake() override;
  void Start() override;
};

// One recycled row of the list: a wide special card, or two normal cards.
class TaskMainMenu : public Behaviour {
  DESCRIBE(TaskMainMenu, Behaviour, Required(rectSPC, rectLV1, rectLV2))

  void CallStart(bool IsSPC, int Index1, int Index2, int IndexSPC);

  Ref<TaskLevelSPC> rectSPC;
  Ref<TaskLevel> rectLV1;
  Ref<TaskLevel> rectLV2;
  Ref<RectTransform> rect;  // its own, taken from the object

 protected:
  void Awake() override;
};

}  // namespace oj
