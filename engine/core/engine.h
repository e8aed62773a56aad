#pragma once
// The engine: scenes, the fixed-step frame, clocks, random sources and the systems (physics,
// input, tweens, audio, drawing) that plug into the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace oj {

class Scheduler;

// Logic always advances by this much real time per frame, whatever the display does.
constexpr float kFixedStep = 1.0f / 60.0f;

struct Time {
  float delta = 0;          // game seconds of this frame (scaled)
  float unscaledDelta = 0;  // real seconds of this frame
  double time = 0;          // game seconds since start
  double realTime = 0;      // real seconds since start
  float timeScale = 1;
  std::uint64_t frame = 0;
};

// A seeded random source; one per engine so that a seed replays exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void Seed(std::uint64_t seed) { gen_.seed(seed); }
  // Integer in [lo, hi).
  int Range(int lo, int hi);
  // Float in [lo, hi].
  float Range(float lo, float hi);
  float Value() { return Range(0.0f, 1.0f); }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

// The wall clock, injected so that tests and playtests can fix it.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // Seconds since the Unix epoch, UTC.
  virtual double Now() const;
};

// Where each system takes its turn. A frame runs its phases in the life cycle's order (starts,
// fixed update and the physics step, input, update, delayed calls, routines and tweens with
// animation, late update, end of frame); inside each phase, and when a scene is unloaded, the
// systems take their turns in this one written order, never in the order they were made in, so
// that a scene does not behave differently because of which object happened to load first.
// Each system names its slot through order(); no two systems share one.
enum class SystemOrder {
  Input,      // polled pointer, keys and focus; routes the pointer to the UI and to colliders
  Ui,         // the UI canvas: wheel and hover from the polled state, then layout
  DebugGui,   // developer windows, over the UI
  Services,   // answers of outside services, polled from the frame
  Scenes,     // scene loading, staged and activated
  Tweens,     // free-standing tweens, in the order they were made
  Physics,    // bodies, contacts and triggers
  Animators,  // keyframe animators, after the tweens of the same frame
  Skeletons,  // cut-out skeletons
  Audio,      // sound clocks, and the sounds started this frame
  Drawing,    // the renderers' change test
  Cover,      // the full-screen cover over the UI
  AdCard,     // the placeholder full-screen ad, over everything
  Saving,     // preferences changed this frame go to disk
};

// A part of the engine that takes part in the frame.
class System {
 public:
  virtual ~System() = default;
  virtual SystemOrder order() const = 0;
  virtual void OnFixedStep() {}   // after behaviours' FixedUpdate
  virtual void OnInput() {}       // before Update
  virtual void OnAnimate() {}     // with routines and tweens, after Update
  virtual void OnLateUpdate() {}  // after behaviours' LateUpdate
  virtual void OnEndOfFrame() {}  // after destruction of the frame's dead objects
  virtual void OnSceneUnloading(Scene&) {}
};

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }
  const std::vector<Transform*>& roots() const { return roots_; }
  // An object by path from the scene's roots ("desk/drawer"), or null.
  GameObject* Find(std::string_view path) const;
  bool persistent() const { return persistent_; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;

  void AddRoot(Transform* t, int index = -1);
  void RemoveRoot(Transform* t);
  std::unique_ptr<GameObject> Release(GameObject* o);

  Engine* engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  bool persistent_ = false;
};

struct EngineOptions {
  std::uint64_t seed = 1;
  std::shared_ptr<WallClock> clock;  // null: the system clock
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that is running; static facades of the game reach it through here.
  static Engine& Current();
  static bool HasCurrent();

  // One logic frame of kFixedStep real seconds.
  void Step();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void SetTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
  Random& random() { return random_; }
  const WallClock& clock() const { return *clock_; }
  Scheduler& scheduler() { return *scheduler_; }

  // While suspended (a full-screen ad is up), Step does nothing and input is dropped.
  void Suspend(bool on) { suspended_ = on; }
  bool suspended() const { return suspended_; }

  Scene& persistentScene() { return *scenes_.front(); }
  // The scene that new objects go to and that a scene load replaces.
  Scene& activeScene() { return *scenes_.back(); }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  // Tears down the active scene (if it is not the persistent one) and starts an empty one.
  Scene& ReplaceActiveScene(std::string name);
  // A scene outside the engine's list, for content being loaded with its activation held.
  std::unique_ptr<Scene> NewDetachedScene(std::string name);
  // Tears down the active scene and puts this one in its place.
  Scene& ActivateScene(std::unique_ptr<Scene> scene);

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  GameObject* CreateObjectIn(Scene& scene, std::string name, Transform* parent = nullptr, bool held = false);
  // A copy of an object and its subtree; the copy wakes at once and starts later.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  // Destruction waits for the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);
  // Moves a root object and its subtree into another scene.
  void MoveToScene(GameObject& object, Scene& scene);
  // Objects with the tag, in every scene.
  std::vector<GameObject*> FindWithTag(std::string_view tag) const;

  // Runs every queued start now, in start order then hierarchy order.
  void RunPendingStarts();

  // The system of type S, made on first use and then kept for the engine's life.
  template <class S>
  S& system() {
    auto it = systems_.find(std::type_index(typeid(S)));
    if (it != systems_.end()) return static_cast<S&>(*it->second);
    auto s = std::make_unique<S>(*this);
    S& ref = *s;
    Enrol(*s);
    systems_.emplace(std::type_index(typeid(S)), std::move(s));
    return ref;
  }
  template <class S>
  S* findSystem() {
    auto it = systems_.find(std::type_index(typeid(S)));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // The systems made so far, in the order they take their turns.
  const std::vector<System*>& systemOrder() const { return systemOrder_; }

  // Raised when anything that is drawn may have changed; the frame loop redraws only then.
  void MarkVisualChange() { ++visualVersion_; }
  std::uint64_t visualVersion() const { return visualVersion_; }

  // Raised at the end of every frame.
  Signal<> endOfFrame;

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;
  friend class Scene;

  // Puts a new system in its written place; a slot already taken is a programming error.
  void Enrol(System& system);
  void QueueStart(Component* c);
  void Track(Component* c, bool running);
  void DestroyPending();
  void TearDown(Scene& scene);
  GameObject* Clone(const GameObject& original, Scene& scene, Transform* parent,
                    std::vector<std::pair<const GameObject*, GameObject*>>& map);

  Time time_;
  Random random_;
  std::shared_ptr<WallClock> clock_;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Component*> pendingStarts_;
  std::vector<Component*> running_;  // components that get per-frame calls, in enabling order
  bool runningDirty_ = false;
  std::vector<Handled*> pendingDestroy_;
  bool closing_ = false;  // the engine itself is going: scenes it still owns need no tear-down
  std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
  std::vector<System*> systemOrder_;
  std::uint64_t visualVersion_ = 1;
  bool suspended_ = false;
};

}  // namespace oj
