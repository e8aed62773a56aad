#pragma once
// A piece that tongs (ItemDrag_Gap) pick up and carry to its place: once within `radius` of
// it, it swaps itself for the placed look. It can also be dragged by hand and springs back.
#include "engine/core/behaviour.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/camera.h"

namespace oj {

class ItemDrag_Jorv;

class ItemTargert_Jorv : public Behaviour, public PointerHandler {
 public:
  DESCRIBE(ItemTargert_Jorv, Behaviour, Required(ObjTarget), Optional(radius))

  static constexpr float kReturnSeconds = 0.2f;

  // Within reach of its place (inclusive): the placed look shows, this piece hides, it is done.
  bool IsDone();

  bool isDone = false;
  Ref<ItemDrag_Jorv> itemDrag_Gap;  // the tongs; nothing reads it
  Ref<GameObject> ObjTarget;        // where the piece must go: shown once there
  float radius = 1.5f;              // units
  Ref<Camera> cam;
  Vec3 point{0, 0, 0};  // local position at start

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  void Start() override;
};

}  // namespace oj
