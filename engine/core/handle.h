#pragma once
// Checked handles. Every object and component owns a shared "life" record; a Ref holds that
// record and reads as empty once its target is destroyed. Using an empty Ref throws.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace oj {

class Handled;

struct Life {
  Handled* target = nullptr;
};

class EmptyRefError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Handled {
 public:
  Handled() : life_(std::make_shared<Life>(Life{this})) {}
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  virtual ~Handled() { life_->target = nullptr; }

  const std::shared_ptr<Life>& life() const { return life_; }
  bool alive() const { return life_->target != nullptr; }

 protected:
  // Called when the target is destroyed (before its memory goes), so handles read as empty.
  void Expire() { life_->target = nullptr; }

 private:
  std::shared_ptr<Life> life_;
};

[[noreturn]] void ThrowEmptyRef(const char* type);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT(google-explicit-constructor): handles read like pointers
    if (target) {
      life_ = static_cast<const Handled*>(target)->life();
      ptr_ = target;
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}  // NOLINT

  // The target, or null when the handle is empty or its target is gone.
  T* get() const { return life_ && life_->target ? ptr_ : nullptr; }
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }
  explicit operator bool() const { return get() != nullptr; }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    return get() == o.get();
  }
  bool operator==(const T* o) const { return get() == o; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  void reset() {
    life_.reset();
    ptr_ = nullptr;
  }

 private:
  template <class U>
  friend class Ref;

  T* checked() const {
    T* p = get();
    if (!p) ThrowEmptyRef(typeid(T).name());
    return p;
  }

  std::shared_ptr<Life> life_;
  T* ptr_ = nullptr;
};

// Casts a handle down (or across) the hierarchy; empty when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
  return Ref<U>(dynamic_cast<U*>(r.get()));
}

}  // namespace oj

namespace oj {
// A readable name for log lines: the object's path in its scene, and the component type.
std::string DescribeOwner(const Handled* owner);
}  // namespace oj
