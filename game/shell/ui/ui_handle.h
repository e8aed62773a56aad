#pragma once
// Relays the pointer's press, release and click on a UI object to three callbacks, and grows the
// object to 1.1 while it is held.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace oj {

class UIHandle : public Behaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
  DESCRIBE(UIHandle, Behaviour)

  void SetUpEventUp(std::function<void()> action) { eventUp = std::move(action); }
  void SetUpEventDown(std::function<void()> action) { eventDown = std::move(action); }
  void SetUpEventClick(std::function<void()> action) { eventClick = std::move(action); }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

  Ref<Transform> parent;  // the parent when it started
  std::function<void()> eventUp;
  std::function<void()> eventDown;
  std::function<void()> eventClick;

 protected:
  void Start() override;
};

}  // namespace oj
