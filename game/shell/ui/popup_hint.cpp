#include "game/shell/ui/popup_hint.h"

#include <algorithm>

#include "engine/ui/canvas_scaler.h"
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

// Captions are authored on the level's whole 1080 x 1920 screen; the popup shows that screen as a
// smaller picture. The returned scale takes a caption's place onto the picture as it is drawn
// (its sprite fitted inside the rectangle); the text itself keeps its authored size.
struct PictureFit {
  float scale = 1;
  float width = 0;  // canvas units, the drawn picture's width
};

PictureFit FitOf(Image& picture) {
  RectTransform* rect = picture.gameObject().GetComponent<RectTransform>();
  if (!rect) return {};
  rect->ForceLayout();
  float w = rect->rect().width(), h = rect->rect().height();
  if (const std::shared_ptr<Sprite>& sprite = picture.GetSprite(); sprite && !sprite->rect().empty()) {
    float aspect = static_cast<float>(sprite->rect().width) / static_cast<float>(sprite->rect().height);
    if (w / h > aspect)
      w = h * aspect;
    else
      h = w / aspect;
  }
  return {h / CanvasScaler::kReferenceResolution.y, w};
}
}  // namespace

void Popup_Hint::CallStart() {
  if (ItemsRemain()) SetPending(true);
  LevelControl* level = PlayedLevel();
  std::shared_ptr<HintData> hint = level ? level->Hint : nullptr;
  if (hint && hint->sprBase) imgBase->SetSprite(hint->sprBase);
  const PictureFit fit = imgBase ? FitOf(*imgBase) : PictureFit{};
  constexpr float kMargin = 24;  // canvas units kept clear on each side of a caption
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
      rect->SetAnchoredPosition(caption.pos * fit.scale);
      float width = fit.width > 0 ? std::min(caption.size.x, fit.width - 2 * kMargin) : caption.size.x;
      rect->SetSizeDelta({width, caption.size.y});
    }
    // Long captions shrink to their box rather than spill out of the picture.
    slot->SetFontSize(caption.sizeFont);
    slot->maxSize = caption.sizeFont;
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
