#pragma once
// A recycled horizontal pager of level pages: the content holds `maxItem` pages side by side, but
// only the page objects placed in the scene exist; as the content scrolls they are moved and
// renumbered to cover what is visible. The last page shows a coming-soon panel under its last
// card.
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/ui/task_level.h"

namespace oj {

class ItemScroll : public Behaviour {
  DESCRIBE(ItemScroll, Behaviour, Required(taskLevels, txt, rectComing))

  // Shows page `index` of `max`: cards past the last level are hidden.
  void init(int index, int max);

  std::vector<Ref<TaskLevel>> taskLevels;  // the page's cards, in order
  Ref<Text> txt;                           // the page number
  Ref<RectTransform> rectComing;           // the coming-soon panel
  int index = -1;                          // the page shown
};

class ScrollOptimal : public Behaviour {
  DESCRIBE(ScrollOptimal, Behaviour, Required(contents, rectTransforms, itemscrolls),
           Optional(WidthItem, leftContent, rightContent, space, maxItem), Calls(Cheat))

  // Repeats the set-up done when it is enabled.
  void Cheat();

  float WidthItem = 410;  // canvas units
  float leftContent = 0;
  float rightContent = 0;
  float space = 0;
  int maxItem = 0;
  Ref<RectTransform> contents;  // its anchored x is the scroll offset (0 or negative)
  std::vector<Ref<RectTransform>> rectTransforms;
  std::vector<Ref<RectTransform>> rectTransformBases;
  std::vector<Ref<ItemScroll>> itemscrolls;
  float maxWidthContent = 0;
  float maxWidthItem = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<Ref<ItemScroll>> itemBases_;
};

}  // namespace oj
