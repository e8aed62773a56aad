#pragma once
// Scene objects, their components and transforms.
//
// Life cycle of a component: wake (Awake) when its object is first active in the hierarchy,
// enable (OnEnable) whenever it starts running, start (Start) once before its first update and
// after the call that activated it has returned, then FixedUpdate / Update / LateUpdate each
// frame while running, disable (OnDisable) once for every change from running to stopped, and
// destroy (OnDestroy) at the end of the frame in which it was destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace oj {

class Engine;
class Scene;
class GameObject;
class Transform;
struct TypeInfo;

// Base of everything that has a description (see reflect.h).
class Reflected {
 public:
  virtual ~Reflected() = default;
  virtual const TypeInfo& Meta() const = 0;
};

class Component : public Handled, public Reflected {
 public:
  ~Component() override;
  static const TypeInfo& StaticType();

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Awake, enabled and in an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return running_; }
  bool awake() const { return awoken_; }
  bool started() const { return started_; }

  // Reflection: the registered type of this component (set by DESCRIBE).
  const TypeInfo& Meta() const override;
  // "path/to/object (Type)", for log lines.
  std::string Describe() const;

  // Lower values start first; the level controller, the camera fit and touch sources use it.
  virtual int StartOrder() const { return 0; }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  friend class Transform;

  // Brings running_ in line with the object's state, calling the hooks that the change needs.
  void Refresh();
  void RunAwake();

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool running_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

class Transform final : public Component {
 public:
  const TypeInfo& Meta() const override;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return ToEulerDegrees(localRotation_); }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEulerDegrees(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return ToEulerDegrees(rotation()); }
  // Product of the scales along the chain; ignores rotation and shear.
  Vec3 lossyScale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEulerDegrees(degrees)); }

  const Mat4& localToWorld() const;
  // Safe with zero scales: an axis of zero scale maps to 0.
  Mat4 worldToLocal() const;
  Vec3 TransformPoint(Vec3 p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
  Vec3 InverseTransformPoint(Vec3 p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }

  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // A child by relative path ("a/b"), or null.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  void MarkDirty();

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_{1};
  mutable bool dirty_ = true;
};

class GameObject final : public Handled {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const;

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer = 0;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponent(const TypeInfo& type);
  Component* Attach(std::unique_ptr<Component> c);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // A descendant by relative path ("a/b"), or null.
  GameObject* Find(std::string_view path) const;
  // Names from the scene root down to this object, joined by "/".
  std::string Path() const;
  bool destroyed() const { return destroyed_; }
  // A held object and its subtree stay asleep until released (content being loaded).
  bool held() const { return held_; }
  void Release();

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;
  friend class Component;
  explicit GameObject(Scene& scene, std::string name);

  // Walks the subtree after an activity change, waking and enabling or disabling components.
  static void RefreshTree(Transform& root);

  std::string name_;
  std::string tag_;
  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool destroyed_ = false;
  bool held_ = false;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children()) {
    auto sub = child->gameObject().GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace oj
