/*
 * Switches one row between its special card and its pair of normal cards, then passes the level
 * indices on to the cards shown.
 */
#include "game/shell/ui/task_main_menu.h"

#include "game/shell/level_manager.h"

namespace oj {

void TaskMainMenu::Awake() { rect = gameObject().GetComponent<RectTransform>(); }

void TaskMainMenu::CallStart(bool IsSPC, int Index1, int Index2, int IndexSPC) {
  if (IsSPC) {
    // Activation comes before the fill because a card asks for its picture only while it is active
    // in the hierarchy.
    rectSPC->gameObject().SetActive(true);
    rectLV1->gameObject().SetActive(false);
    rectLV2->gameObject().SetActive(false);
    rectSPC->CallStart(IndexSPC);
    return;
  }
  rectSPC->gameObject().SetActive(false);
  rectLV1->gameObject().SetActive(true);
  int count = LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0;
  // An odd level count leaves the last row with one card: of 7 levels, index 6 is shown and index
  // 7 hides rectLV2.
  if (Index2 < count) {
    rectLV2->gameObject().SetActive(true);
    rectLV2->CallStart(Index2);
  } else {
    rectLV2->gameObject().SetActive(false);
  }
  rectLV1->CallStart(Index1);
}

}  // namespace oj
