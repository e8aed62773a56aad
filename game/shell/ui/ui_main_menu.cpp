/*
 * Drives the home list with a few row objects over a long content. Layout sizes the content,
 * JumpLevel and the scroll events move it, and UpdateScroll derives the first visible row from the
 * offset, then places and fills every row object. The row arithmetic must agree across RowCount,
 * CheckTestTaskSPC, NormalRowIndex and TargetRow, since each works out the mix of normal and
 * special rows for itself. The star total kept here also decides which special cards open.
 */
#include "game/shell/ui/ui_main_menu.h"

#include <cmath>

#include "engine/core/prefs.h"
#include "engine/tween/tween.h"
#include "game/shell/band/band_manager.h"
#include "game/shell/level_manager.h"
#include "game/shell/module.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/popup_setting.h"

namespace oj {

namespace {
constexpr float kMoveTopSeconds = 0.25f;
constexpr float kMoveTopScaleSeconds = 0.5f;
constexpr int kSpecialChoice = 5000;  // "ChooseLevel" above this names a special level
// A choice of 10003 means special level 3.
constexpr int kSpecialBase = 10000;   // "ChooseLevel" of special level 0

int CountLevels() { return LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0; }
int CountSpecial() { return LevelManager::Instance ? LevelManager::Instance->CountMaxLevelSPC : 0; }
}  // namespace

void UIMainMenu::Awake() {
  Instance = this;
  // Shown by CallStart when the game goes home.
  gameObject().SetActive(false);
}

void UIMainMenu::Start() {
  Layout();
  uiScroll->eventBeginDrag = [this] {
    if (rectMoveTop->transform().localScale().x != 0)
      Tween(rectMoveTop->transform()).Scale(Vec3(0, 0, 0), kMoveTopScaleSeconds);
  };
  uiScroll->eventEndDrag = [this] {
    // 900 is just over two rows of 435, so the button returns once the list rests more than two
    // rows down.
    if (rectContent->anchoredPosition().y >= kShowMoveTopFrom)
      Tween(rectMoveTop->transform()).Scale(Vec3(1, 1, 0), kMoveTopScaleSeconds);
  };
  uiScroll->onValueChanged.Connect(this, [this](Vec2) { OnScrollChanged(); });
}

void UIMainMenu::Layout() {
  rows = RowCount();
  rectContent->SetSizeWithCurrentAnchors(UiAxis::Vertical, static_cast<float>(rows) * kRowHeight + kContentExtra);
}

int UIMainMenu::RowCount() const {
  int levels = CountLevels();
  // Two normal levels share a row and an odd one takes its own: 7 levels and 2 specials give 2 + 3
  // + 1 = 6 rows.
  return CountSpecial() + levels / 2 + levels % 2;
}

bool UIMainMenu::CheckTestTaskSPC(int Index) const {
  int q = rowOneSPC + 1;
  // With rowOneSPC 4, q is 5 and rows 4, 9 and 14 are candidates. Row 9 would hold the second
  // special, so with just one special level it is a normal row.
  return (Index + 1) % q == 0 && (Index + 1) / q <= CountSpecial();
}

int UIMainMenu::NormalRowIndex(int r) const {
  int special = 0;
  for (int row = 0; row < r; ++row) special += CheckTestTaskSPC(row) ? 1 : 0;
  // Row 6 has one special row above it, row 4, so k is 5 and the row shows levels 10 and 11.
  return r - special;
}

int UIMainMenu::TargetRow(int T) const {
  int b = 2 * rowOneSPC;
  int sum = 0;
  for (int i = 1; i - 1 < CountLevels(); ++i) {
    if (i % 2 == 0) sum += 1;
    if (b > 0 && i % b == 0 && i / b < CountSpecial()) sum += 1;
    if (i == T + 1) break;
  }
  // T = 3 stops at i = 4 with sum 2 and gives row 1. T = 0 stops at i = 1 with sum 0 and gives -1,
  // which becomes the offset -435 that UpdateScroll allows for.
  return sum - 1;
}

void UIMainMenu::UpdateScroll() {
  // An offset of 1000 gives first = 2, so row object p shows row 2 + p.
  int first = static_cast<int>(rectContent->anchoredPosition().y / kRowHeight);
  int q = rowOneSPC + 1;
  for (size_t p = 0; p < taskMainMenus.size(); ++p) {
    TaskMainMenu* row = taskMainMenus[p].get();
    if (!row) continue;
    int r = first + static_cast<int>(p);
    // Rows above the top (a jump to the first levels puts the content at -435 while the view
    // settles) hold nothing: they would show a special card that does not exist.
    if (r < 0 || r >= rows) {
      row->gameObject().SetActive(false);
      continue;
    }
    row->gameObject().SetActive(true);
    if (row->rect) row->rect->SetAnchoredY(-kRowHeight * static_cast<float>(r) + kFirstRowY);
    int k = NormalRowIndex(r);
    // The row uses either the level pair or the special index: row 9 is special level 9 / 5 = 1.
    row->CallStart(CheckTestTaskSPC(r), 2 * k, 2 * k + 1, r / q);
  }
}

void UIMainMenu::JumpLevel() {
  int choose = Prefs::GetInt("ChooseLevel");
  // A special level scrolls to the start of its group: 10001 gives 1 * 5 * 435 = 2175, with row 5
  // at the top and the card itself in row 9.
  float y = choose > kSpecialChoice ? static_cast<float>((choose - kSpecialBase) * (rowOneSPC + 1)) * kRowHeight
                                    : static_cast<float>(TargetRow(choose)) * kRowHeight;
  rectContent->SetAnchoredY(y);
  // Recording the offset keeps OnScrollChanged from refilling for this same move; the direct
  // UpdateScroll fills the rows even when the jump is shorter than 200.
  oldPos = y;
  UpdateScroll();
}

void UIMainMenu::OnMoveTop() {
  float y = static_cast<float>(TargetRow(Prefs::GetInt("NewLevel"))) * kRowHeight;
  Tween(*rectContent).AnchorPosY(y, kMoveTopSeconds).OnComplete([this] {
    uiScroll->StopMovement();
    Tween(rectMoveTop->transform()).Scale(Vec3(0, 0, 0), kMoveTopScaleSeconds);
  });
}

void UIMainMenu::OnScrollChanged() {
  float y = rectContent->anchoredPosition().y;
  // Rows are refilled after 200 units of travel, under half a row, rather than on every scroll
  // event.
  if (std::abs(oldPos - y) < kRefreshDistance) return;
  oldPos = y;
  UpdateScroll();
}

void UIMainMenu::CallStart() {
  // The screen must be active before JumpLevel fills the cards, or they would ask for no pictures.
  gameObject().SetActive(true);
  Layout();
  TimeSpent = Module::NowText();
  if (BandManager::Instance) BandManager::Instance->Play();
  JumpLevel();
}

void UIMainMenu::OnHide() {
  gameObject().SetActive(false);
  if (!TimeSpent.empty())
    QevVessaTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::home, "home", LocationTracking::outgame,
                                           ScreenTracking::home, "home",
                                           Module::GetTimeTotalSecond(TimeSpent, Module::NowText()));
  if (BandManager::Instance) BandManager::Instance->Stop();
}

void UIMainMenu::UpdateStar(int Star) {
  // Stored before the refill because special cards read it through GetStar to decide whether they
  // open.
  currentStar = Star;
  txtStar->SetText(std::to_string(Star));
  UpdateScroll();
}

void UIMainMenu::OnSetting() {
  if (DialogManager::Instance)
    if (auto* setting = DialogManager::Instance->OpenDialog<Popup_Setting>()) setting->CallStart();
  QevVessaTracking::LogEventClickIconShortcut(LocationTracking::outgame, ScreenTracking::home, "home", "settings");
}

}  // namespace oj
