// The home screen's band button: it floats at one side of the screen, can be dragged anywhere
// between four reference marks and snaps to the nearer side when let go; a tap opens the band.
#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/shell/band/popup_lazlo.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/ui/dialog_manager.h"

namespace oj {

class UILazlo : public Behaviour,
                public BeginDragHandler,
                public DragHandler,
                public EndDragHandler,
                public PointerClickHandler {
  DESCRIBE(UILazlo, Behaviour, Required(rectTop, rectBot, rectLeft, rectRight, rectCenter))

  static constexpr float kSnapSeconds = 0.2f;

  void OnBeginDrag(PointerEventData&) override { canvasGroup->SetBlocksRaycasts(false); }

  void OnDrag(PointerEventData& e) override {
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + e.CanvasDelta(scale));
    engine().system<UiSystem>().Layout();
    Vec3 p = transform().position();
    p.x = std::clamp(p.x, rectLeft->transform().position().x, rectRight->transform().position().x);
    p.y = std::clamp(p.y, rectBot->transform().position().y, rectTop->transform().position().y);
    transform().SetPosition(p);
  }

  void OnEndDrag(PointerEventData&) override {
    canvasGroup->SetBlocksRaycasts(true);
    Snap();
  }

  void OnPointerClick(PointerEventData&) override {
    if (DialogManager::Instance)
      if (auto* popup = DialogManager::Instance->OpenDialog<Popup_Lazlo>()) popup->CallStart();
    QevVessaTracking::LogEventClickIconShortcut(LocationTracking::outgame, ScreenTracking::home, "home", "mixmusic");
  }

  Ref<RectTransform> rectTop;  // reference marks: their world positions bound the drag
  Ref<RectTransform> rectBot;
  Ref<RectTransform> rectLeft;  // and mark the two sides it snaps to
  Ref<RectTransform> rectRight;
  Ref<RectTransform> rectCenter;  // which side is nearer
  Ref<Canvas> canvas;             // the popups' root canvas, for its scale factor
  Ref<CanvasGroup> canvasGroup;
  Ref<RectTransform> rectTransform;

 protected:
  void Start() override {
    canvasGroup = gameObject().GetComponent<CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<CanvasGroup>();
    rectTransform = gameObject().GetComponent<RectTransform>();
    if (DialogManager::Instance) canvas = DialogManager::Instance->GetCanvas();
    engine().system<UiSystem>().Layout();
    Snap();
  }

 private:
  void Snap() {
    const bool right = transform().position().x > rectCenter->transform().position().x;
    Tween(transform()).MoveX((right ? rectRight : rectLeft)->transform().position().x, kSnapSeconds);
  }
};

}  // namespace oj
