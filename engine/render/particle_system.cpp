/*
 * Simulates particles on the CPU and draws each as one quad. Play resets the cycle, Update ages,
 * moves and removes the live particles before emitting new ones through Emit and Spawn, and Draw
 * and bounds read the result. Positions are kept in the simulation space, so both of them apply
 * the object's transform only for Local. Whatever changes the picture marks a visual change on the
 * engine.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace oj {

void Codec<FloatRange>::Load(FloatRange& f, const DataNode& n, LoadContext&) {
  if (n.IsSequence() && n.items.size() == 2) {
    f = {ParseFloat(n.items[0]), ParseFloat(n.items[1])};
    return;
  }
  if (!n.IsScalar()) ThrowBadValue(n, "a number or [min, max]");
  // One number sets min and max alike, and Pick then returns it without using the random source.
  // Replacing a range by a number therefore shifts the random values that later picks get.
  f = FloatRange(ParseFloat(n));
}

void Codec<ParticleBurst>::Load(ParticleBurst& f, const DataNode& n, LoadContext&) {
  if (!n.IsMap()) ThrowBadValue(n, "{time: seconds, count: particles}");
  // Starts from defaults, so a key left out is 0 rather than a leftover value.
  f = {};
  for (auto& [k, v] : n.map) {
    if (k == "time") {
      f.time = ParseFloat(v);
    } else if (k == "count") {
      f.count = ParseInt(v);
    } else {
      throw ContentError(v, "unknown key '" + k + "' in a burst");
    }
  }
}

namespace {

const std::shared_ptr<Texture>& SoftDot() {
  // Built on first use and shared by all systems that have no sprite texture.
  static const std::shared_ptr<Texture> dot = [] {
    constexpr int kSize = 32;
    auto t = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Samples at pixel centres to keep the dot symmetric: x = 0 gives -0.96875 and x = 31
        // gives 0.96875.
        float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // Opaque out to two thirds of the radius, then a linear fade: d = 0.9 gives 0.3. The
        // corners, where d is above 1, clamp to 0.
        float a = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
        t->SetPixel(x, y, {1, 1, 1, a});
      }
    t->SetName("particle");
    return t;
  }();
  return dot;
}

// Interpolates between evenly spaced keys. With three keys, t = 0.75 gives f = 1.5, so i = 1 and
// the result is halfway from keys[1] to keys[2]. At t = 1 the min holds i at 1 with a fraction of
// 1, which yields the last key without reading past the end.
template <class T, class L>
T Over(const std::vector<T>& keys, float t, T none, L lerp) {
  if (keys.empty()) return none;
  if (keys.size() == 1) return keys[0];
  float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
  size_t i = std::min(static_cast<size_t>(f), keys.size() - 2);
  return lerp(keys[i], keys[i + 1], f - static_cast<float>(i));
}

}  // namespace

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  // Update walks the bursts with a single index and stops at the first one not yet due, so they
  // must be in time order. The stable sort keeps bursts of equal time in their written order.
  std::stable_sort(bursts.begin(), bursts.end(), [](auto& a, auto& b) { return a.time < b.time; });
  cycleTime_ = 0;
  emitCarry_ = 0;
  nextBurst_ = 0;
  engine().MarkVisualChange();
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
  if (particles_.empty()) return;
  particles_.clear();
  engine().MarkVisualChange();
}

ParticleSystem::Particle ParticleSystem::Spawn() {
  // The order of the random picks below is part of a seed's replay: reordering them, or adding
  // one, changes every later particle.
  Random& rnd = engine().random();
  Particle p;
  // The square root spreads particles evenly over the disc's area. A random value of 0.25 gives
  // half the radius, so a quarter of them land in the inner half, which holds a quarter of the
  // area.
  float r = shapeRadius * std::sqrt(rnd.Value());
  float at = rnd.Range(0.0f, 6.2831853f);
  Vec3 local{r * std::cos(at), r * std::sin(at), 0};
  // With angle 90 and spread 60 the directions run from 60 to 120 degrees.
  float dir = glm::radians(angle + rnd.Range(-0.5f, 0.5f) * spread);
  Vec3 vel = Vec3(std::cos(dir), std::sin(dir), 0) * startSpeed.Pick(rnd);
  // World particles are placed once at birth and stay behind when the object moves; local ones
  // follow it.
  if (simulationSpace == SimulationSpace::World) {
    p.position = transform().TransformPoint(local);
    p.velocity = transform().TransformDirection(vel);
  } else {
    p.position = local;
    p.velocity = vel;
  }
  // The floor keeps Draw's age / lifetime from dividing by zero.
  p.lifetime = std::max(1e-3f, startLifetime.Pick(rnd));
  p.size = startSize.Pick(rnd);
  return p;
}

void ParticleSystem::Emit(int count) {
  // Particles beyond maxParticles are dropped, not held back for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) particles_.push_back(Spawn());
  if (count > 0) engine().MarkVisualChange();
}

void ParticleSystem::Update() {
  float dt = engine().time().delta;
  bool hadParticles = !particles_.empty();
  // Age and move first, so that particles emitted this frame start where they were made.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removing the dead before emitting frees their places under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (playing_) {
    cycleTime_ += dt;
    // The carry keeps fractions of a particle between frames. At 50 a second and 0.016 s a frame
    // it reaches 0.8 and emits none, then 1.6, emitting one and keeping 0.6.
    emitCarry_ += rateOverTime * dt;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) Emit(bursts[nextBurst_++].count);
    if (cycleTime_ >= duration) {
      if (looping) {
        // Keeps the overshoot so cycles do not drift: 1.05 s into a 1 s cycle becomes 0.05. The
        // max avoids fmod by zero.
        cycleTime_ = std::fmod(cycleTime_, std::max(1e-3f, duration));
        nextBurst_ = 0;
        // Bursts already passed in the new cycle come out on the next frame.
      } else {
        playing_ = false;
      }
    }
  }
  // hadParticles covers the frame in which the last particle dies, which needs a redraw to take it
  // off the screen.
  if (hadParticles || !particles_.empty()) engine().MarkVisualChange();
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return {Vec2(transform().position()), {0, 0}};
  const Mat4& m = transform().localToWorld();
  bool local = simulationSpace == SimulationSpace::Local;
  Vec2 lo(1e30f), hi(-1e30f);
  float pad = 0;
  for (const Particle& p : particles_) {
    Vec2 w = local ? Vec2(m * Vec4(p.position, 1)) : Vec2(p.position);
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
    // The full size is added on each side though a quad reaches only half of it, which leaves room
    // for sizeOverLifetime keys up to 2.
    pad = std::max(pad, p.size);
  }
  if (local) pad *= std::max(std::abs(transform().lossyScale().x), std::abs(transform().lossyScale().y));
  return Bounds::FromMinMax(lo - Vec2(pad), hi + Vec2(pad));
}

void ParticleSystem::Draw(DrawList& list) {
  if (particles_.empty()) return;
  Texture* tex = sprite && sprite->texture() ? sprite->texture().get() : SoftDot().get();
  list.SetState(tex, sharedMaterial.get());
  Vec2 uv0 = sprite ? sprite->uvMin() : Vec2(0), uv1 = sprite ? sprite->uvMax() : Vec2(1);
  const Mat4& m = transform().localToWorld();
  bool local = simulationSpace == SimulationSpace::Local;
  float scale = local ? std::abs(transform().lossyScale().x) : 1.0f;
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    Color c = startColor;
    Color k = Over(colorOverLifetime, t, Color::White(), [](Color a, Color b, float f) { return Lerp(a, b, f); });
    c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
    // Size 0.3 at scale 2 with a size key of 0.5 gives a half width of 0.15. The corner offsets
    // are added in world space, so rotating the object moves local particles but does not turn
    // their quads.
    float half = 0.5f * p.size * scale *
                 Over(sizeOverLifetime, t, 1.0f, [](float a, float b, float f) { return a + (b - a) * f; });
    if (half <= 0 || c.a <= 0) continue;
    Vec3 centre = local ? Vec3(m * Vec4(p.position, 1)) : p.position;
    Rgba8 tint = Rgba8::From(c);
    list.Quad({centre + Vec3(-half, -half, 0), uv0, tint}, {centre + Vec3(half, -half, 0), {uv1.x, uv0.y}, tint},
              {centre + Vec3(half, half, 0), uv1, tint}, {centre + Vec3(-half, half, 0), {uv0.x, uv1.y}, tint});
  }
}

}  // namespace oj
