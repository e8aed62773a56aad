#pragma once
// Particles: emitted at a rate and in bursts from a disc around the object, in a cone of
// directions; they fall with gravity, change colour and size over their life and die at its
// end. Randomness comes from the engine's seeded source, so a seed replays exactly. Time is
// game time.
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace oj {

// A value picked evenly between min and max; content writes a number or [min, max].
struct FloatRange {
  float min = 0, max = 0;
  FloatRange() = default;
  FloatRange(float v) : min(v), max(v) {}  // NOLINT(google-explicit-constructor): reads like a number
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float Pick(Random& r) const { return min == max ? min : r.Range(min, max); }
};
template <>
struct Codec<FloatRange> {
  static void Load(FloatRange& f, const DataNode& n, LoadContext&);
};

// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};
template <>
struct Codec<ParticleBurst> {
  static void Load(ParticleBurst& f, const DataNode& n, LoadContext&);
};

OJ_ENUM(SimulationSpace, Local, World)

class ParticleSystem : public Renderer {
  DESCRIBE(ParticleSystem, Renderer,
           Optional(sprite, duration, looping, playOnAwake, maxParticles, rateOverTime, bursts, startLifetime,
                    startSpeed, startSize, startColor, gravity, colorOverLifetime, sizeOverLifetime, simulationSpace,
                    shapeRadius, angle, spread),
           Calls(Play, Stop, Clear, Emit))

  // Starts a cycle (no-op while playing); Stop ends emission and lets live particles finish.
  void Play();
  void Stop();
  // Removes every live particle at once.
  void Clear();
  // Emits this many particles now, playing or not.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // Playing, or with particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  Bounds bounds() const override;
  void Draw(DrawList& list) override;

  std::shared_ptr<Sprite> sprite;  // optional; a soft round dot without one
  float duration = 1;              // seconds of one cycle
  bool looping = false;
  bool playOnAwake = true;  // plays whenever the object becomes active
  int maxParticles = 200;
  float rateOverTime = 0;  // particles a second while playing
  std::vector<ParticleBurst> bursts;
  FloatRange startLifetime = 1;  // seconds
  FloatRange startSpeed = 2;     // units a second
  FloatRange startSize = 0.3f;   // units
  Color startColor = Color::White();
  float gravity = 0;                     // units a second squared, downwards
  std::vector<Color> colorOverLifetime;  // evenly spaced keys multiplied into the colour; empty: none
  std::vector<float> sizeOverLifetime;   // evenly spaced keys multiplied into the size; empty: none
  SimulationSpace simulationSpace = SimulationSpace::Local;
  float shapeRadius = 0;  // units: particles start anywhere in this disc
  float angle = 90;       // degrees about z of the middle direction (90: up)
  float spread = 360;     // degrees of the cone of directions

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0, lifetime = 1, size = 0.3f;
  };

  Particle Spawn();

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitCarry_ = 0;
  size_t nextBurst_ = 0;
};

}  // namespace oj
