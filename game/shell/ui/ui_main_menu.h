#pragma once
// The home screen: the star total and one long recycled list of rows, most of them two normal
// level cards, every `rowOneSPC` + 1-th a wide special card. Only the row objects of
// `taskMainMenus` exist; they are moved and refilled as the list scrolls.
//
// Row r sits at anchored y = -435 r - 245 in the content; the content's anchored y is the scroll
// offset (0 with the first row at the top). Rows above the top (r < 0, which a jump to the first
// levels shows while the view settles) hold nothing.
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/ui/task_main_menu.h"
#include "game/shell/ui/ui_scroll_rect.h"

namespace oj {

class UIMainMenu : public Behaviour {
  DESCRIBE(UIMainMenu, Behaviour, Required(rectContent, uiScroll, txtStar, rectMoveTop, taskMainMenus),
           Optional(rowOneSPC), Calls(OnMoveTop, OnSetting))

  static inline Ref<UIMainMenu> Instance;

  static constexpr float kRowHeight = 435;     // canvas units
  static constexpr float kFirstRowY = -245;    // anchored y of row 0
  static constexpr float kContentExtra = 322;  // content height beyond the rows
  static constexpr float kRefreshDistance = 200;
  static constexpr float kShowMoveTopFrom = 900;  // scroll offset from which back-to-newest shows

  void CallStart();
  void OnHide();
  void UpdateStar(int Star);
  void UpdateScroll();
  void JumpLevel();
  void OnMoveTop();
  void OnSetting();
  bool CheckTestTaskSPC(int Index) const;
  int GetStar() const { return currentStar; }

  // The list's arithmetic, for the layout and for tests.
  int RowCount() const;
  // k of a normal row r: r minus the special rows above it; the row shows levels 2k and 2k + 1.
  int NormalRowIndex(int r) const;
  // The row that holds normal level `T`, as the jump walks it.
  int TargetRow(int T) const;

  Ref<RectTransform> rectContent;
  Ref<UIScrollRect> uiScroll;
  Ref<Text> txtStar;
  int currentStar = 0;
  Ref<RectTransform> rectMoveTop;  // back-to-newest; shown by scale (1, 1, 0)
  int rows = 0;
  float oldPos = 0;
  int rowOneSPC = 4;  // normal rows before each special row
  std::vector<Ref<TaskMainMenu>> taskMainMenus;
  std::string TimeSpent;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Counts the rows and sizes the content to hold them.
  void Layout();
  void OnScrollChanged();
};

}  // namespace oj
