#pragma once
// Self-running motions of a UI element while it is shown: a pulsing fade and two spins. Their
// waits run on real time, so they keep moving while game time is stopped (the fade itself
// advances on game time and rests meanwhile).
#include "engine/core/behaviour.h"

namespace oj {

class FadeScript : public Behaviour {
 public:
  DESCRIBE(FadeScript, Behaviour, Required(img), Optional(delay, time, fromTo, delayEach))

  Ref<Component> img;          // a drawn component whose alpha pulses
  float delay = 0;             // real seconds before the first fade
  float time = 1;              // seconds of one fade in one direction
  Vec2 fromTo{0.1f, 1};        // alpha at the start (x) and the end (y) of a forward fade
  Vec2 delayEach{0.2f, 0.2f};  // real seconds of rest after a forward (x) and a backward (y) fade

 protected:
  void OnEnable() override;

 private:
  Routine Fade();
  void SetAlpha(Color base, float alpha);
};

class RotateScriptSmooth : public Behaviour {
 public:
  DESCRIBE(RotateScriptSmooth, Behaviour, Optional(rotateVector, abc))

  Vec3 rotateVector{0, 0, 120};  // degrees per second about the local axes
  int abc = 0;                   // nothing reads it

 protected:
  void Update() override;
};

class RotateScriptSnap : public Behaviour {
 public:
  DESCRIBE(RotateScriptSnap, Behaviour, Optional(time, angle))

  float time = 0.1f;  // real seconds between steps
  float angle = -45;  // degrees added to the local z angle per step

 protected:
  void OnEnable() override { Run(Turn()); }

 private:
  Routine Turn();
};

}  // namespace oj
