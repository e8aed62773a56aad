#include "game/shell/ui/popup_hint.h"

#include "engine/ui/rect_transform.h"
#include "game/shell/hint_model.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/level_exits.h"
#include "game/shell/ui/popup_look.h"

namespace oj {

namespace {
bool ItemsRemain() {
  LevelControl* level = PlayedLevel();
  return level && level->GetCountItem() != 0;
}

void SetPending(bool on) {
  if (LevelManager::Instance) LevelManager::Instance->PendingGame = on;
}
}  // namespace

void Popup_Hint::CallStart() {
  if (ItemsRemain()) SetPending(true);
  LevelControl* level = PlayedLevel();
  std::shared_ptr<HintData> hint = level ? level->Hint : nullptr;
  if (hint && hint->sprBase) imgBase->SetSprite(hint->sprBase);
  for (size_t i = 0; i < txtHint.size(); ++i) {
    Text* slot = txtHint[i].get();
    if (!slot) continue;
    if (!hint || i >= hint->txtHints.size() || hint->txtHints[i].Description.empty()) {
      slot->SetText("");
      continue;
    }
    const HintTextData& caption = hint->txtHints[i];
    ShowLocalized(*slot, caption.Description);
    if (auto* rect = slot->gameObject().GetComponent<RectTransform>()) {
      rect->SetAnchoredPosition(caption.pos);
      rect->SetSizeDelta(caption.size);
    }
    slot->SetFontSize(caption.sizeFont);
  }
  ShowMediumBanner();
  StampOpenTime();
  QevVessaTracking::LogEventShowUI(OpenByTracking::user, "popup_hint", ActionShowUITracking::open,
                                   LocationTracking::ingame, ScreenTracking::ingame, "hint");
}

void Popup_Hint::OnHide() {
  HideMediumBanner();
  if (ItemsRemain()) SetPending(false);
  HideWhenIdle();
}

void Popup_Hint::AutoHide() {
  SetPending(false);
  HideMediumBanner();
  OnBackPressed();
}

void Popup_Hint::OnBackPressed() {
  if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_Hint>();
  int s = SecondsOpen();
  QevVessaTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::hint, "hint", LocationTracking::ingame,
                                         ScreenTracking::ingame, "hint", s);
  QevVessaTracking::LogEventShowUI(OpenByTracking::user, "popup_hint", ActionShowUITracking::close,
                                   LocationTracking::ingame, ScreenTracking::ingame, "hint");
}

}  // namespace oj
