/*
 * Moves a few page objects along a wide scroll area so that they stand in for all its pages. Awake
 * keeps the full lists, Cheat picks the objects to use and works out the widths, and Update
 * derives the first page from the scroll offset and lays the objects out from there.
 */
#include "game/shell/ui/scroll_optimal.h"

#include <algorithm>
#include <cmath>

#include "game/shell/level_manager.h"

namespace oj {

namespace {
constexpr int kComingFits = 6;  // the panel fits under at most this many cards

// The coming-soon panel's anchored y under the last of `shown` cards (two cards a line).
float ComingY(int shown) {
  if (shown <= 0) return 492;
  if (shown <= 2) return 176;
  if (shown <= 4) return -138;
  return -454;
}
}  // namespace

void ItemScroll::init(int page, int max) {
  // Update calls this every frame, so an unchanged page returns at once; Cheat sets index to -1 to
  // force a redraw.
  if (page == index) return;
  index = page;
  txt->SetText(std::to_string(page + 1));
  int count = LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0;
  int cards = static_cast<int>(taskLevels.size());
  int shown = 0;
  for (int c = 0; c < cards; ++c) {
    // With 6 cards a page and 20 levels, page 3 tests 18 + c < 20 and shows two cards.
    bool on = cards * page + c < count;
    if (taskLevels[static_cast<size_t>(c)]) taskLevels[static_cast<size_t>(c)]->gameObject().SetActive(on);
    shown += on ? 1 : 0;
  }
  bool last = max == page + 1;
  rectComing->gameObject().SetActive(last);
  if (!last) return;
  if (shown > kComingFits) {
    rectComing->gameObject().SetActive(false);
    return;
  }
  rectComing->SetAnchoredPosition({0, ComingY(shown)});
}

void ScrollOptimal::Awake() {
  rectTransformBases = rectTransforms;
  itemBases_ = itemscrolls;
}

void ScrollOptimal::OnEnable() { Cheat(); }

void ScrollOptimal::Cheat() {
  rectTransforms.clear();
  itemscrolls.clear();
  for (size_t p = 0; p < rectTransformBases.size(); ++p) {
    bool use = static_cast<int>(p) < maxItem;
    if (rectTransformBases[p]) rectTransformBases[p]->gameObject().SetActive(use);
    if (!use) continue;
    rectTransforms.push_back(rectTransformBases[p]);
    itemscrolls.push_back(p < itemBases_.size() ? itemBases_[p] : Ref<ItemScroll>());
  }
  float step = WidthItem + space;
  maxWidthContent = leftContent + step * static_cast<float>(maxItem - 1) + rightContent;
  contents->SetSizeWithCurrentAnchors(UiAxis::Horizontal, maxWidthContent);
  // The offset beyond which the objects stop moving: 10 pages, 3 objects and a step of 410 without
  // margins give 3690 - 820 = 2870, which is page 7, so the objects end on pages 7, 8 and 9.
  maxWidthItem =
      maxWidthContent - rightContent - step * static_cast<float>(static_cast<int>(rectTransforms.size()) - 1);
  for (size_t p = 0; p < itemscrolls.size(); ++p)
    if (itemscrolls[p]) {
      itemscrolls[p]->index = -1;
      itemscrolls[p]->init(static_cast<int>(p), maxItem);
    }
}

void ScrollOptimal::Update() {
  float step = WidthItem + space;
  if (step <= 0) return;
  float d = std::abs(contents->anchoredPosition().x);
  // With that same step, an offset of -1000 gives 2.4, cut to page 2.
  int first = static_cast<int>((std::min(maxWidthItem, d) - leftContent) / step);
  for (size_t p = 0; p < rectTransforms.size(); ++p) {
    int page = first + static_cast<int>(p);
    if (rectTransforms[p]) rectTransforms[p]->SetAnchoredPosition({step * static_cast<float>(page) + leftContent, 0});
    if (p < itemscrolls.size() && itemscrolls[p]) itemscrolls[p]->init(page, maxItem);
  }
}

}  // namespace oj
