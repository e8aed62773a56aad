#pragma once
// One instrument icon in the band's tray. An available (white) icon can be dragged onto a
// performer; it lets hits through while it moves, so the performer under the finger takes the
// drop, and goes back to its place in the tray when the finger lifts, wherever that is. An icon
// whose instrument is in use is tinted and stays put.
#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/band/type_band.h"

namespace oj {

class Popup_Lazlo;

class TaskBand : public Behaviour, public BeginDragHandler, public DragHandler {
  DESCRIBE(TaskBand, Behaviour, Required(band, imgIcon), Optional(colDrop))

  static constexpr Color kAvailable{1, 1, 1, 1};

  // Tinted when the band already plays this instrument.
  void CallStart(Popup_Lazlo* popup);
  // Tint on (in use) or off (available).
  void SetBand(bool on);
  TypeBand GetBand() const { return band; }
  // White: free to be dragged onto a performer.
  bool IsAvailable() const;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

  TypeBand band = TypeBand::None;
  Ref<Image> imgIcon;
  Color colDrop{0.390625f, 0.390625f, 0.390625f, 0.78125f};  // the tint of an instrument in use
  Vec2 posBegin{0, 0};                                       // anchored position in the tray
  Ref<RectTransform> rectTransform;                          // the icon image's
  Ref<CanvasGroup> canvasGroup;
  Ref<Canvas> canvas;  // the popups' root canvas, for its scale factor

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace oj
