/*
 * Owns the scenes and their objects and drives the frame. Step advances time and then runs
 * component hooks, systems, delayed calls and routines in a fixed order, with queued starts
 * drained between the phases. Destroy only marks and queues; the memory goes in DestroyPending
 * near the end of the step, while TearDown empties a whole scene at once. Both leave null holes in
 * running_ instead of shrinking it, because a pass over that list may be under way, and Step
 * sweeps the holes out later. The scene list begins with the persistent scene, and a scene change
 * replaces its last entry.
 */
#include "engine/core/engine.h"

#include "engine/core/asset.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scheduler.h"

namespace oj {

namespace {
// The engine constructed last. An older engine that is destroyed later leaves the newer one's
// pointer alone.
Engine* gCurrent = nullptr;

// Runs one component hook and logs what it throws, so that a failing script does not stop the
// other components or leave a frame or a teardown half done.
template <class Fn>
void Guarded(Component* c, const char* hook, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(c->Describe() + ": " + hook + ": " + e.what());
  } catch (...) {
    LogError(c->Describe() + ": " + hook + ": unknown exception");
  }
}
}  // namespace

// The upper bound is excluded: Range(0, 3) gives 0, 1 or 2. An empty or reversed range returns lo
// without drawing from the generator, so it does not shift the seeded sequence.
int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  std::uniform_int_distribution<int> d(lo, hi - 1);
  return d(gen_);
}

float Random::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  std::uniform_real_distribution<float> d(lo, hi);
  return d(gen_);
}

// Seconds since the system clock's epoch. That clock can be adjusted, so a later call may return a
// smaller value.
double WallClock::Now() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// ---- Scene ----------------------------------------------------------------------------------

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
Scene::~Scene() {
  // A scene that goes while it still holds objects (one being built that failed half-way, or a
  // staged one never shown) is torn down first, so that nothing queued for destruction, a start
  // or a per-frame call is left pointing into it.
  if (!objects_.empty() && !engine_->closing_) engine_->TearDown(*this);
}

// Roots may share a name. For "A/B" each live root called "A" is tried in turn until one has the
// rest of the path, so a first "A" without a "B" does not end the search.
GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (Transform* r : roots_) {
    if (r->gameObject().name() != first || r->gameObject().destroyed()) continue;
    if (slash == std::string_view::npos) return &r->gameObject();
    if (Transform* t = r->Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

// A negative index, or one at or past the end, appends.
void Scene::AddRoot(Transform* t, int index) {
  if (index < 0 || index >= static_cast<int>(roots_.size())) {
    roots_.push_back(t);
  } else {
    roots_.insert(roots_.begin() + index, t);
  }
}

void Scene::RemoveRoot(Transform* t) { std::erase(roots_, t); }

// Hands over ownership only. Parent links and the root list are left as they are, so the caller
// must keep those in step. Gives null when this scene does not own the object.
std::unique_ptr<GameObject> Scene::Release(GameObject* o) {
  for (auto it = objects_.begin(); it != objects_.end(); ++it)
    if (it->get() == o) {
      auto out = std::move(*it);
      objects_.erase(it);
      return out;
    }
  return nullptr;
}

// ---- Engine ---------------------------------------------------------------------------------

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      clock_(options.clock ? std::move(options.clock) : std::make_shared<WallClock>()),
      scheduler_(std::make_unique<Scheduler>(*this)) {
  auto persistent = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
  persistent->persistent_ = true;
  // The persistent scene goes in first and stays at the front; scene changes pop and push at the
  // back.
  scenes_.push_back(std::move(persistent));
  scenes_.push_back(std::make_unique<Scene>(*this, "Untitled"));
  gCurrent = this;
}

Engine::~Engine() {
  // Set before anything goes, so that the Scene destructors do not start another teardown. The
  // scheduler and the systems must outlast the loop below, since TearDown calls both, and gCurrent
  // is cleared last so that OnDestroy hooks can still reach the engine.
  closing_ = true;
  std::for_each(scenes_.rbegin(), scenes_.rend(), [this](auto& scene) { TearDown(*scene); });
  scenes_.clear();
  scheduler_.reset();
  systemOrder_.clear();
  systems_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
  if (!gCurrent) throw std::runtime_error("no engine is running");
  return *gCurrent;
}
bool Engine::HasCurrent() { return gCurrent != nullptr; }

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : activeScene();
  return CreateObjectIn(scene, std::move(name), parent);
}

// The scene owns every object in one flat list, children included; the hierarchy is only raw
// pointers between transforms. Each new object is therefore entered twice, once for ownership and
// once under its parent or among the roots.
GameObject* Engine::CreateObjectIn(Scene& scene, std::string name, Transform* parent, bool held) {
  auto o = std::unique_ptr<GameObject>(new GameObject(scene, std::move(name)));
  GameObject* raw = o.get();
  raw->held_ = held;
  scene.objects_.push_back(std::move(o));
  if (parent) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
  } else {
    scene.AddRoot(raw->transform_);
  }
  MarkVisualChange();
  return raw;
}

// Moves ownership of the object and all its descendants one by one, since each has its own entry
// in the scene's list. Root lists are not touched: the caller takes the top transform out of the
// old one and adds it to the new one.
void Engine::MoveToScene(GameObject& object, Scene& scene) {
  if (&object.scene() == &scene) return;
  std::vector<GameObject*> subtree;
  std::vector<Transform*> stack{&object.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    subtree.push_back(&t->gameObject());
    for (Transform* c : t->children()) stack.push_back(c);
  }
  for (GameObject* o : subtree) {
    Scene& from = o->scene();
    auto owned = from.Release(o);
    if (!owned) continue;
    o->scene_ = &scene;
    scene.objects_.push_back(std::move(owned));
  }
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Passing a child keeps its whole hierarchy, since the move starts from the topmost parent.
  Transform* root = &object->transform();
  while (root->parent()) root = root->parent();
  GameObject& r = root->gameObject();
  if (&r.scene() == &persistentScene()) return;
  // This has to come before the move, after which r.scene() already names the persistent scene.
  r.scene().RemoveRoot(root);
  MoveToScene(r, persistentScene());
  persistentScene().AddRoot(root);
}

// Inactive objects are included. Those in a detached scene are not found, because it is not in
// scenes_.
std::vector<GameObject*> Engine::FindWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& s : scenes_)
    for (auto& o : s->objects_)
      if (!o->destroyed() && o->tag() == tag) out.push_back(o.get());
  return out;
}

GameObject* Engine::Clone(const GameObject& original, Scene& scene, Transform* parent,
                          std::vector<std::pair<const GameObject*, GameObject*>>& map) {
  // Only the top copy is held until the whole subtree exists: releasing it wakes the rest.
  GameObject* copy = CreateObjectIn(scene, original.name(), parent, map.empty());
  copy->active_ = original.active_;
  copy->tag_ = original.tag_;
  copy->layer = original.layer;
  const Transform& ot = original.transform();
  copy->transform_->localPosition_ = ot.localPosition_;
  copy->transform_->localRotation_ = ot.localRotation_;
  copy->transform_->localScale_ = ot.localScale_;
  map.emplace_back(&original, copy);
  for (auto& c : original.components_) {
    // The new object already has a transform of its own, whose values were copied above.
    if (c.get() == original.transform_ || c->destroyed_) continue;
    const TypeInfo& type = c->Meta();
    if (!type.create) {
      LogError(original.Path() + ": cannot copy component " + type.name);
      continue;
    }
    auto* nc = dynamic_cast<Component*>(type.create().release());
    nc->object_ = copy;
    nc->enabled_ = c->enabled_;
    copy->components_.push_back(std::unique_ptr<Component>(nc));
  }
  for (Transform* child : ot.children())
    if (!child->gameObject().destroyed()) Clone(child->gameObject(), scene, copy->transform_, map);
  return copy;
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : activeScene();
  std::vector<std::pair<const GameObject*, GameObject*>> map;
  GameObject* copy = Clone(original, scene, parent, map);

  // Pair up components (same order in both) so references inside the subtree move to the copies.
  std::vector<std::pair<const Handled*, Handled*>> handles;
  for (auto& [o, c] : map) {
    handles.emplace_back(o, c);
    size_t j = 0;
    for (auto& oc : o->components_) {
      if (oc->destroyed_) continue;
      if (j < c->components_.size()) handles.emplace_back(oc.get(), c->components_[j].get());
      ++j;
    }
  }
  // Gives the copy that stands for an original object or component, and null for anything outside
  // the cloned subtree.
  CloneMap remap = [&handles](Handled* h) -> Handled* {
    for (auto& [o, c] : handles)
      if (o == h) return c;
    return nullptr;
  };
  // Fields are copied in a second pass, when all the copies exist, so that a reference from a
  // parent to a child, or between siblings, can be redirected whichever was cloned first.
  for (auto& [o, c] : map) {
    size_t j = 0;
    for (auto& oc : o->components_) {
      if (oc->destroyed_) continue;
      Component* nc = c->components_[j++].get();
      if (oc.get() == o->transform_) continue;
      for (const FieldInfo* f : oc->Meta().AllFields()) f->copy(*nc, *oc, remap);
    }
  }
  // The top copy is let go only now, so that nothing wakes with fields still at their defaults.
  copy->Release();
  return copy;
}

// The object stays in memory until DestroyPending, and a second call does nothing. Only the object
// itself is marked here: its descendants still report destroyed() as false until the batch is
// processed.
void Engine::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  object->destroyed_ = true;
  pendingDestroy_.push_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  // An object cannot exist without its transform, so destroying the transform destroys the object.
  if (component == &component->gameObject().transform()) {
    Destroy(&component->gameObject());
    return;
  }
  component->destroyed_ = true;
  pendingDestroy_.push_back(component);
}

// Keeps systemOrder_ sorted with one system to a slot. With slots 1 and 3 taken, a system for slot
// 2 goes in before 3, and a second one for slot 3 throws before the list is changed.
void Engine::Enrol(System& system) {
  const SystemOrder slot = system.order();
  auto at =
      std::find_if(systemOrder_.begin(), systemOrder_.end(), [slot](const System* s) { return s->order() >= slot; });
  if (at != systemOrder_.end() && (*at)->order() == slot)
    throw std::logic_error("two systems take the frame slot " + std::to_string(static_cast<int>(slot)));
  systemOrder_.insert(at, &system);
}

void Engine::QueueStart(Component* c) {
  c->startQueued_ = true;
  pendingStarts_.push_back(c);
}

// Stopping leaves a null in place of the entry, because Step walks running_ by index and an erase
// would make it skip the next component. A component that stops and runs again goes to the back of
// the list.
void Engine::Track(Component* c, bool running) {
  if (running) {
    running_.push_back(c);
  } else {
    auto it = std::find(running_.begin(), running_.end(), c);
    if (it != running_.end()) {
      *it = nullptr;
      runningDirty_ = true;
    }
  }
}

void Engine::RunPendingStarts() {
  // A Start may queue further starts. They collect in the emptied list and form the next batch, so
  // the call returns only when none are left.
  while (!pendingStarts_.empty()) {
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    // Lower StartOrder goes first and ties keep the order of queueing: orders 5, 0, 5 become 0,
    // then the two 5s as they were queued.
    std::stable_sort(batch.begin(), batch.end(),
                     [](Component* a, Component* b) { return a->StartOrder() < b->StartOrder(); });
    // A component may be destroyed by an earlier start of the same batch; keep its life.
    std::vector<std::shared_ptr<Life>> lives;
    lives.reserve(batch.size());
    for (Component* c : batch) lives.push_back(c->life());
    for (size_t i = 0; i < batch.size(); ++i) {
      // The life is checked before the component pointer is used, as that pointer may dangle by
      // now.
      if (!lives[i]->target) continue;
      Component* c = batch[i];
      c->startQueued_ = false;
      if (c->started_ || !c->running_) {
        continue;  // disabled before its start: it starts when next enabled
      }
      // Set before the call, so a Start that throws is logged once and not tried again.
      c->started_ = true;
      Guarded(c, "Start", [&] { c->Start(); });
    }
  }
}

void Engine::Step() {
  if (suspended_) return;
  time_.frame++;
  // Only game time follows timeScale. At 0.5, two steps add one kFixedStep to time and two to
  // realTime; at 0, game time stands still while the hooks go on running.
  time_.unscaledDelta = kFixedStep;
  time_.delta = kFixedStep * time_.timeScale;
  time_.realTime += kFixedStep;
  time_.time += time_.delta;

  // A system may be made during another's turn (a component enabled by a tween): it goes to its
  // own slot, and takes this phase's turn when that slot is still to come.
  auto eachSystem = [this](void (System::*hook)()) {
    for (size_t i = 0; i < systemOrder_.size(); ++i) {
      System* s = systemOrder_[i];
      (s->*hook)();
      // Finds the system again, since an insertion may have shifted it. With [A, C] and C running
      // at index 1, a new B makes [A, B, C]; C is now at 2 and the loop ends, where a plain
      // increment would run C twice. Had A made B, B would come next.
      i = static_cast<size_t>(std::find(systemOrder_.begin(), systemOrder_.end(), s) - systemOrder_.begin());
    }
  };
  auto each = [this](void (Component::*hook)(), const char* name) {
    // New components enabled during the pass wait for the next frame.
    size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = running_[i];
      if (!c || !c->running_ || !c->started_) continue;
      Guarded(c, name, [&] { (c->*hook)(); });
    }
  };

  RunPendingStarts();
  each(&Component::FixedUpdate, "FixedUpdate");
  eachSystem(&System::OnFixedStep);
  RunPendingStarts();
  eachSystem(&System::OnInput);
  RunPendingStarts();
  each(&Component::Update, "Update");
  // A component that joined running_ during the Update pass starts here. It then takes part in
  // this frame's LateUpdate, while its first Update comes in the next frame.
  RunPendingStarts();
  scheduler_->RunCalls();
  // Runs ahead of the routines, so a routine that polls an asset load can see it finish in the
  // same frame.
  Resources::Pump();
  scheduler_->RunRoutines();
  eachSystem(&System::OnAnimate);
  RunPendingStarts();
  each(&Component::LateUpdate, "LateUpdate");
  eachSystem(&System::OnLateUpdate);
  RunPendingStarts();

  scheduler_->RunEndOfFrame();
  // Destruction waits until the passes, calls and routines are over, so an object destroyed
  // earlier in the frame can still be reached through raw pointers up to here. The sweep of
  // running_ follows it, to take in the holes it leaves.
  DestroyPending();
  if (runningDirty_) {
    std::erase(running_, nullptr);
    runningDirty_ = false;
  }
  // A system may replace the scene in this hook. The holes which that leaves in running_ stay
  // until the next step's sweep, and the passes skip them.
  eachSystem(&System::OnEndOfFrame);
  endOfFrame.Raise();
}

void Engine::DestroyPending() {
  // An OnDestroy hook may destroy more objects. Those form another batch, handled before this
  // returns.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    // Gather every object and component that goes, then disable all before destroying any.
    std::vector<GameObject*> objects;
    std::vector<Component*> comps;
    for (Handled* h : batch) {
      if (auto* o = dynamic_cast<GameObject*>(h)) {
        std::vector<Transform*> stack{&o->transform()};
        while (!stack.empty()) {
          Transform* t = stack.back();
          stack.pop_back();
          GameObject& g = t->gameObject();
          // Descendants are marked here, which lets the freeing steps below tell a component that
          // goes alone from one whose object goes too.
          g.destroyed_ = true;
          if (std::find(objects.begin(), objects.end(), &g) == objects.end()) objects.push_back(&g);
          for (auto& c : g.components_) comps.push_back(c.get());
          for (Transform* ch : t->children()) stack.push_back(ch);
        }
      } else if (auto* c = dynamic_cast<Component*>(h)) {
        comps.push_back(c);
      }
    }
    for (Component* c : comps) {
      c->destroyed_ = true;
      c->Refresh();
    }
    // Scheduled work on the objects is stopped before the first OnDestroy runs.
    for (GameObject* o : objects) scheduler_->StopAllOnObject(o);
    for (Component* c : comps) {
      scheduler_->StopAll(c);
      // A component that never awoke gets no OnDestroy.
      if (c->awoken_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
      c->Expire();
    }
    // Free single components first (their objects live on), then whole objects, top down.
    for (Handled* h : batch) {
      auto* c = dynamic_cast<Component*>(h);
      // A component whose object is going as well is left to that object, which owns it.
      if (!c || c->object_->destroyed_) continue;
      auto& list = c->object_->components_;
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (Handled* h : batch) {
      auto* o = dynamic_cast<GameObject*>(h);
      if (!o) continue;
      // Skip objects already freed as part of a destroyed ancestor.
      bool present = false;
      for (auto& s : scenes_)
        for (auto& p : s->objects_)
          if (p.get() == o) present = true;
      if (!present) continue;
      // The top object is unlinked from its parent or from the root list before it is freed, so
      // neither keeps a pointer to it.
      Transform& t = o->transform();
      if (t.parent()) {
        std::erase(t.parent()->children_, &t);
      } else {
        o->scene().RemoveRoot(&t);
      }
      std::vector<Transform*> stack{&t};
      std::vector<GameObject*> subtree;
      while (!stack.empty()) {
        Transform* x = stack.back();
        stack.pop_back();
        subtree.push_back(&x->gameObject());
        for (Transform* ch : x->children()) stack.push_back(ch);
      }
      // Freeing a parent does not free its children, as the scene owns each of them separately.
      for (GameObject* g : subtree) g->scene().Release(g).reset();
    }
    MarkVisualChange();
  }
}

void Engine::TearDown(Scene& scene) {
  // Systems hear of the unloading first, while the objects are still whole and enabled.
  for (System* s : systemOrder_) s->OnSceneUnloading(scene);
  // Disable everything first, then destroy.
  std::vector<Component*> comps;
  for (auto& o : scene.objects_) {
    o->destroyed_ = true;
    for (auto& c : o->components_) comps.push_back(c.get());
  }
  for (Component* c : comps) {
    c->destroyed_ = true;
    c->Refresh();
  }
  for (auto& o : scene.objects_) scheduler_->StopAllOnObject(o.get());
  for (Component* c : comps) {
    scheduler_->StopAll(c);
    if (c->awoken_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
    c->Expire();
  }
  // The engine's own lists hold raw pointers into the scene. They are cleared after the OnDestroy
  // hooks, which may still queue something, and before objects_ is emptied, since the search below
  // compares against it.
  for (Component* c : comps) std::erase(pendingStarts_, c);
  std::erase_if(pendingDestroy_, [&](Handled* h) {
    for (auto& o : scene.objects_) {
      if (h == o.get()) return true;
      for (auto& c : o->components_)
        if (h == c.get()) return true;
    }
    return false;
  });
  // Entries are nulled and not erased, because a teardown may happen in the middle of a pass over
  // running_.
  for (Component* c : comps) std::replace(running_.begin(), running_.end(), c, static_cast<Component*>(nullptr));
  runningDirty_ = true;
  scene.roots_.clear();
  scene.objects_.clear();
  MarkVisualChange();
}

// The scene is not entered in scenes_, so tag searches pass it by until ActivateScene takes it.
// The caller owns it, and dropping it unused tears down what it holds.
std::unique_ptr<Scene> Engine::NewDetachedScene(std::string name) {
  return std::make_unique<Scene>(*this, std::move(name));
}

// The old scene is torn down completely before the new one is added, so its OnDestroy hooks still
// see it as the active one. The persistent scene is never popped.
Scene& Engine::ActivateScene(std::unique_ptr<Scene> scene) {
  if (!activeScene().persistent()) {
    TearDown(activeScene());
    scenes_.pop_back();
  }
  scenes_.push_back(std::move(scene));
  return activeScene();
}

// Works like ActivateScene, but puts a new, empty scene in place for the caller to fill.
Scene& Engine::ReplaceActiveScene(std::string name) {
  if (!activeScene().persistent()) {
    TearDown(activeScene());
    scenes_.pop_back();
  }
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
  return activeScene();
}

}  // namespace oj
