#pragma once
// A bag that hands out its pieces one tap at a time (levels 5 and 79): a second of real time
// after the start it slides in to x 0 with `clipThrow`; each tap stops whatever slide is under
// way where the bag stands, gives it a little bounce and hands out the next piece; the tap that
// hands out the last one sends it off to the right with `clipThrow2`. A member says how a piece
// comes out (HandOut) and what else may block a tap (CanTap).
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/input/pointer_handler.h"

namespace oj {

class HandOutBag : public Behaviour, public PointerHandler {
 public:
  DESCRIBE(HandOutBag, Behaviour, Required(trfCenter, trfCloths), Optional(clipThrow, clipThrow2))

  static constexpr float kEntranceDelay = 1.0f;  // real seconds
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kExitX = 14.5f;  // world x beyond the right edge
  static constexpr float kBounceScale = 1.1f;
  static constexpr float kBounceSeconds = 0.1f;  // each way
  static constexpr float kThrowSeconds = 0.5f;

  std::shared_ptr<AudioClip> clipThrow;   // the entrance
  std::shared_ptr<AudioClip> clipThrow2;  // the exit
  Ref<Transform> trfCenter;               // the bag's opening, where every piece comes out
  std::vector<Ref<Transform>> trfCloths;  // the pieces still inside, in hand-out order

  void OnPointerDown(const PointerEvent& e) override;

 protected:
  void Start() override;
  // Whether a tap may hand out a piece now (a member's own gate).
  virtual bool CanTap() const { return true; }
  // Brings the piece out of the bag (a member's own way; the bag alone only lets it go).
  virtual void HandOut(Transform& /*piece*/) {}
};

}  // namespace oj
