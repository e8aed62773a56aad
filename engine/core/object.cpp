/*
 * Runs the life cycle of components and objects and keeps the transform tree that links them.
 * Changes to enabling, activity or parentage end in Component::Refresh, which compares the wanted
 * state with the running one and calls the hooks; RefreshTree carries such a change down a
 * subtree. Transforms store local values and rebuild world matrices on demand. Hooks run game code
 * in the middle of these walks, so flags are set before a hook and conditions are tested again
 * after it.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scheduler.h"

namespace oj {

namespace {

// Runs a hook and turns whatever it throws into a log line, so one failing component does not stop
// the walk that called it.
template <class Fn>
void Guarded(const Component* c, const char* hook, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(c->Describe() + ": " + hook + ": " + e.what());
  } catch (...) {
    LogError(c->Describe() + ": " + hook + ": unknown exception");
  }
}

// Inverse of translate * rotate * scale, safe when a scale is zero.
Mat4 SafeInverseTRS(const Vec3& t, const Quat& r, const Vec3& s) {
  // A zero scale has no inverse, so that axis maps to 0: scale (2, 0, 1) gives (0.5, 0, 1) instead
  // of infinities.
  Vec3 inv(s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0, s.z != 0 ? 1 / s.z : 0);
  Mat4 m = glm::scale(Mat4(1), inv) * glm::mat4_cast(glm::inverse(r)) * glm::translate(Mat4(1), -t);
  return m;
}

}  // namespace

[[noreturn]] void ThrowEmptyRef(const char* type) {
  throw EmptyRefError(std::string("empty reference used (") + type + ")");
}

std::string DescribeOwner(const Handled* owner) {
  if (!owner) return "(no owner)";
  if (auto* c = dynamic_cast<const Component*>(owner)) return c->Describe();
  if (auto* o = dynamic_cast<const GameObject*>(owner)) return o->Path();
  return "(object)";
}

void ReportCallbackError(const Handled* owner, const char* what) { LogError(DescribeOwner(owner) + ": " + what); }

// ---- Component ------------------------------------------------------------------------------

Component::~Component() = default;

const TypeInfo& Component::StaticType() {
  static TypeInfo info = [] {
    TypeInfo i;
    i.name = "Component";
    i.cppType = typeid(Component);
    return i;
  }();
  return info;
}

const TypeInfo& Component::Meta() const { return StaticType(); }

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

// Reads like "desk/drawer (Transform)"; the detached form covers a component not yet attached to
// an object.
std::string Component::Describe() const {
  std::string path = object_ ? object_->Path() : std::string("(detached)");
  return path + " (" + Meta().name + ")";
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Refresh();
}

void Component::RunAwake() {
  if (awoken_) return;
  // Set before the hook, so that a Refresh caused from inside Awake does not wake the component a
  // second time.
  awoken_ = true;
  Guarded(this, "Awake", [&] { Awake(); });
}

// Brings the running state in line with what the flags ask for. Equal states return early, so
// repeated calls are harmless and OnEnable and OnDisable alternate.
void Component::Refresh() {
  if (!object_) return;
  bool want = !destroyed_ && enabled_ && object_->activeInHierarchy();
  if (want == running_) return;
  if (want) {
    if (!awoken_) {
      RunAwake();
      // Awake may have disabled, destroyed or hidden the component, or a nested Refresh may
      // already have started it, so both conditions are tested again.
      want = !destroyed_ && enabled_ && object_->activeInHierarchy();
      if (!want || running_) return;
    }
    running_ = true;
    engine().Track(this, true);
    Guarded(this, "OnEnable", [&] { OnEnable(); });
    // OnEnable may have switched the component off again. The other two flags keep a component
    // that is toggled from being queued for another start.
    if (running_ && !started_ && !startQueued_) engine().QueueStart(this);
  } else {
    running_ = false;
    engine().Track(this, false);
    Guarded(this, "OnDisable", [&] { OnDisable(); });
  }
}

// ---- Transform ------------------------------------------------------------------------------

const TypeInfo& Transform::Meta() const {
  static TypeInfo info = [] {
    TypeInfo i;
    i.name = "Transform";
    i.base = &Component::StaticType();
    i.cppType = typeid(Transform);
    return i;
  }();
  return info;
}

void Transform::MarkDirty() {
  if (dirty_) {
    // Children may still be clean if they were read since; walk them anyway.
  }
  dirty_ = true;
  // Each world matrix includes its ancestors' transforms, so a change here makes the whole subtree
  // stale.
  for (Transform* c : children_) c->MarkDirty();
  if (object_) object_->engine().MarkVisualChange();
}

// Writing the value a transform already has changes nothing on screen: an animator that holds
// a key writes it every frame, and a still screen must not be redrawn for it.
void Transform::SetLocalPosition(Vec3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
  // Normalized before the comparison, so a scaled copy of the current rotation does not count as a
  // change beyond rounding.
  q = glm::normalize(q);
  if (q == localRotation_) return;
  localRotation_ = q;
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  MarkDirty();
}

// Rebuilds the cached matrix only when dirty, pulling the parent's up to date on the way. Under a
// parent at x = 1 with scale 2, a local x of 3 becomes 1 + 2 * 3 = 7.
const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    Mat4 local =
        glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

Mat4 Transform::worldToLocal() const {
  Mat4 inv = SafeInverseTRS(localPosition_, localRotation_, localScale_);
  // The inverse of parent * local is the local inverse times the parent's inverse, in that order.
  return parent_ ? inv * parent_->worldToLocal() : inv;
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1)) : p); }

void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

// Moves this transform under another parent, or to the scene's roots when parent is null. With
// worldPositionStays the local values are recomputed to keep the world pose; otherwise they stay
// and the object may move on screen.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make every walk up the parents endless, so it is refused before anything
  // changes.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    LogError(object_->Path() + ": cannot be parented under its own child");
    return;
  }
  // The world pose must be read while the old parent is still linked.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();

  Scene* oldScene = &object_->scene();
  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    oldScene->RemoveRoot(this);
  }
  parent_ = parent;
  Scene* newScene = parent ? &parent->object_->scene() : oldScene;
  if (parent) parent->children_.push_back(this);
  if (newScene != oldScene) object_->engine().MoveToScene(*object_, *newScene);
  if (!parent) newScene->AddRoot(this);

  if (worldPositionStays) {
    if (parent) {
      // The fields are written directly because the single MarkDirty below covers them all, and
      // also the case where only the parent changed.
      localPosition_ = Vec3(parent->worldToLocal() * Vec4(wp, 1));
      localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * wr);
      Vec3 ps = parent->lossyScale();
      // World scale 6 under a parent scale of 2 gives local scale 3; a zero parent scale gives 0
      // rather than a division by zero.
      localScale_ = Vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  MarkDirty();
  // Activity depends on the ancestors, so a new parent can wake or stop the whole subtree.
  GameObject::RefreshTree(*this);
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : object_->scene().roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& list = parent_->children_;
    // Taken out first, so the index counts positions among the other siblings: moving A to 1 in A,
    // B, C gives B, A, C. Out-of-range values go to the nearest end.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
  } else {
    Scene& s = object_->scene();
    s.RemoveRoot(this);
    s.AddRoot(this, index);
  }
  object_->engine().MarkVisualChange();
}

Transform* Transform::Find(std::string_view path) const {
  // An empty path yields this transform itself.
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "desk//drawer" finds the same object as "desk/drawer".
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at->parent_;
      if (!at) return nullptr;
      continue;
    }
    const Transform* next = nullptr;
    // The first living child with the name wins, active or not. Destroyed objects stay in the tree
    // until the end of the frame and must be passed over.
    for (Transform* c : at->children_)
      if (!c->object_->destroyed() && c->object_->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

// ---- GameObject -----------------------------------------------------------------------------

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {
  auto t = std::unique_ptr<Transform>(new Transform());
  t->object_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

// Expiring here, before the members are destroyed, makes handles to this object read as empty
// while its components go.
GameObject::~GameObject() { Expire(); }

Engine& GameObject::engine() const { return scene_->engine(); }

// True only if this object and all its ancestors are switched on and none is held.
bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    if (!o.active_ || o.held_) return false;
  }
  return true;
}

void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  engine().MarkVisualChange();
  RefreshTree(*transform_);
}

// Ends the hold that kept the subtree inactive; its components may wake now.
void GameObject::Release() {
  if (!held_) return;
  held_ = false;
  RefreshTree(*transform_);
}

void GameObject::RefreshTree(Transform& root) {
  GameObject& o = root.gameObject();
  // The walk also leaves out the children of a destroyed object.
  if (o.destroyed_) return;
  bool active = o.activeInHierarchy();
  if (active) {
    // Wake and enable this object's components, then its children, in hierarchy order. A
    // component may hide its own object while waking: the walk then stops here.
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      if (c == o.transform_) continue;
      if (!o.activeInHierarchy()) break;
      // Awake runs even for a disabled component once its object is active; Refresh alone would
      // wake only enabled ones.
      if (!c->awoken_ && !c->destroyed_) c->RunAwake();
      c->Refresh();
    }
  } else {
    bool hadRunning = false;
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      hadRunning |= c->running_;
      c->Refresh();
    }
    (void)hadRunning;
    o.engine().scheduler().StopAllOnObject(&o);
  }
  // Walks a copy, since hooks may change the child list; a child that a hook has moved elsewhere
  // is skipped by the parent test.
  auto children = root.children();
  for (Transform* c : children)
    if (c->parent() == &root) RefreshTree(*c);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Must come before waking, because hooks reach the engine and transform through the object, and
  // Refresh does nothing without it.
  raw->object_ = this;
  components_.push_back(std::move(c));
  // On an inactive object the component stays asleep until RefreshTree finds the object active.
  if (activeInHierarchy()) {
    raw->RunAwake();
    raw->Refresh();
  }
  return raw;
}

// Returns null when the type cannot be created or is not a component.
Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  auto r = type.create();
  auto* c = dynamic_cast<Component*>(r.get());
  if (!c) return nullptr;
  // Ownership is given up only after the cast has succeeded; on failure the new instance is freed
  // with r.
  r.release();
  return Attach(std::unique_ptr<Component>(c));
}

GameObject* GameObject::Find(std::string_view path) const {
  Transform* t = transform_->Find(path);
  return t ? &t->gameObject() : nullptr;
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const Transform* t = transform_->parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

}  // namespace oj
