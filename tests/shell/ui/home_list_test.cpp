// The home list's rows (normal pairs and special rows), the jump to a level, and the pager's
// pages.
#include "game/shell/level_manager.h"
#include "game/shell/ui/scroll_optimal.h"
#include "game/shell/ui/ui_main_menu.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

class HomeListTest : public EngineTest {
 protected:
  // Can be called again within a test: the manager and the menu are reused and only the counts
  // change, so the menu must work from the current counts.
  void Counts(int levels, int special) {
    if (!LevelManager::Instance) Make("levels")->AddComponent<LevelManager>();
    LevelManager::Instance->CountMaxLevel = levels;
    LevelManager::Instance->CountMaxLevelSPC = special;
    if (!menu) menu = Make("home")->AddComponent<UIMainMenu>();
  }
  UIMainMenu* menu = nullptr;
};

// A hundred levels make 50 rows of two, and five special rows bring the total to 55. The special
// rows take each fifth position from row 4 until they run out at row 24.
TEST_F(HomeListTest, RowsInterleaveSpecialCardsAndKeepNormalLevelsInOrder) {
  Counts(100, 5);
  EXPECT_EQ(menu->RowCount(), 55);
  std::vector<int> special;
  for (int r = 0; r < menu->RowCount(); ++r)
    if (menu->CheckTestTaskSPC(r)) special.push_back(r);
  EXPECT_EQ(special, (std::vector<int>{4, 9, 14, 19, 24}));
  struct Case {
    int row, first;
  };
  // `first` is the zero-based level on the row's left card. Row 5 has one special row before it,
  // so its normal index is 4 and its first level 8; row 25 has all five before it, giving 20 and
  // 40.
  for (Case c : {Case{0, 0}, Case{3, 6}, Case{5, 8}, Case{25, 40}, Case{54, 98}}) {
    SCOPED_TRACE(c.row);
    EXPECT_FALSE(menu->CheckTestTaskSPC(c.row));
    EXPECT_EQ(2 * menu->NormalRowIndex(c.row), c.first);
  }

  Counts(7, 0);
  EXPECT_EQ(menu->RowCount(), 4) << "an odd count ends with a half row";
}

// Levels count from 1 here, two to a row, so 3 and 4 share row 1. Level 0 has no row and gives -1.
TEST_F(HomeListTest, TheJumpFindsTheRowOfALevel) {
  Counts(10, 0);
  struct Case {
    int level, row;
  };
  for (Case c : {Case{0, -1}, Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{4, 1}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(menu->TargetRow(c.level), c.row);
  }
  Counts(100, 5);
  // Level 8 opens the first row after the first special row.
  EXPECT_EQ(menu->TargetRow(8), 4);
  // Level 9 is zero-based level 8, the left card of row 5 in the test above.
  EXPECT_EQ(menu->TargetRow(9), 5);
}

class PagerTest : public EngineTest {
 protected:
  // Fills in the card, number and panel references that the tests read after init. Each case
  // builds a new page, so visibility left by an earlier case cannot carry over.
  ItemScroll* Page(int cards) {
    GameObject* page = Make("page");
    auto* item = page->AddComponent<ItemScroll>();
    for (int c = 0; c < cards; ++c)
      item->taskLevels.push_back(Make("card", &page->transform())->AddComponent<TaskLevel>());
    item->txt = Make("number", &page->transform())->AddComponent<Text>();
    item->rectComing = Make("coming", &page->transform())->AddComponent<RectTransform>();
    return item;
  }
  // Reads each card's own active flag, so the state of its parents does not affect the count.
  int Shown(ItemScroll* item) {
    int n = 0;
    for (auto& t : item->taskLevels) n += t->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
};

// Page numbers are zero-based while the label shows page + 1. With 100 levels and 6 cards, page 16
// starts at level 96 and shows the remaining 4. The panel sits at -138 below four cards and at
// -454 below six, but a last page with all eight cards filled has no panel.
TEST_F(PagerTest, TheLastPageShowsItsCardsAndTheComingSoonPanelBelowThem) {
  Make("levels")->AddComponent<LevelManager>();
  struct Case {
    int levels, cards, page, max, shown;
    bool coming;
    float y;
  };
  for (Case c : {Case{100, 6, 16, 17, 4, true, -138}, Case{96, 6, 15, 16, 6, true, -454},
                 Case{100, 6, 3, 17, 6, false, 0}, Case{20, 8, 2, 3, 4, true, -138}, Case{16, 8, 1, 2, 8, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.levels << " levels, page " << c.page);
    LevelManager::Instance->CountMaxLevel = c.levels;
    ItemScroll* item = Page(c.cards);
    item->init(c.page, c.max);
    EXPECT_EQ(Shown(item), c.shown);
    EXPECT_EQ(item->txt->text, std::to_string(c.page + 1));
    EXPECT_EQ(item->rectComing->gameObject().activeSelf(), c.coming);
    // The position matters only while the panel is shown; the zeros in the other cases are never
    // compared.
    if (c.coming) {
      EXPECT_EQ(item->rectComing->anchoredPosition().y, c.y);
    }
  }
}

}  // namespace
}  // namespace oj::test
