/*
 * Turns a class's one-line description into a TypeInfo: a table of closures that load, copy and
 * call its members without the caller knowing the C++ type. DESCRIBE expands to a function that
 * feeds each listed member to a TypeBuilder; BuildType runs it once, and a static member registers
 * the result by name during static initialisation. The member's type then picks the Codec that
 * reads it, the CloneCopy that copies it, or the ArgOf that converts a call argument. References
 * are the exception to reading in place: their lookup is deferred, so field addresses must stay
 * fixed until the loader has run its fixups.
 */
#pragma once
// Reflection for components and data assets. A class names each field once in its description:
//
//   DESCRIBE(WateringCan, ItemGame, Required(touch, pot), Optional(secondsToFill), Calls(OnPotShown))
//
// From that the loader reads the fields from content (refusing unknown and missing ones),
// cloning copies them, and scene events, animation events and delayed calls reach the listed
// methods by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/data.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace oj {

class Component;
class GameObject;
class Transform;
class Asset;
struct TypeInfo;

// Maps objects of a cloned subtree to their copies.
using CloneMap = std::function<Handled*(Handled*)>;

// What a field codec needs from the loader.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Runs the fixup once every object of the content exists.
  virtual void Defer(std::function<void()> fixup) = 0;
  // The object at `path` from the scope the field was written in; throws ContentError when none.
  virtual GameObject& ResolveObject(const std::string& path, const DataNode& at) = 0;
  // Every object matched by a path whose last part may be "*" (all children).
  virtual std::vector<GameObject*> ResolveObjects(const std::string& path, const DataNode& at) = 0;
  // An asset of the given kind by name; throws ContentError when none.
  virtual std::shared_ptr<Asset> LoadAsset(std::type_index kind, const std::string& name, const DataNode& at) = 0;
  // The object whose component is being read.
  virtual GameObject* self() = 0;
};

// One argument of a call by name.
using CallArg = std::variant<std::monostate, float, int, bool, std::string, Handled*, std::shared_ptr<Asset>>;

// Both closures cast the Reflected they are given to the described class without a check, so pass
// only objects whose Meta() is, or derives from, the type that owns the field.
struct FieldInfo {
  std::string name;
  bool required = false;
  // May return before the field has its value: for references it only queues the lookup with
  // LoadContext::Defer.
  std::function<void(Reflected&, const DataNode&, LoadContext&)> load;
  std::function<void(Reflected& dst, const Reflected& src, const CloneMap&)> copy;
};

// For a method without a parameter, arity stays 0, argType stays void and parseArg stays empty, so
// test arity before calling parseArg.
struct MethodInfo {
  std::string name;
  int arity = 0;
  std::type_index argType = typeid(void);
  std::function<void(Reflected&, const CallArg&)> call;
  // Reads a fixed argument written in content for this method.
  std::function<CallArg(const DataNode&, LoadContext&)> parseArg;
};

// Lists only what the class itself describes; inherited members are reached through base. IsA
// compares addresses, so there must be exactly one TypeInfo object for each class, and a copy
// would not count as the same type.
struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::type_index cppType = typeid(void);
  std::function<std::unique_ptr<Reflected>()> create;  // empty for abstract types
  std::function<std::unique_ptr<Reflected>(const Reflected&)> clone;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  bool IsA(const TypeInfo& other) const;
  // Every field of this type and its bases, bases first.
  std::vector<const FieldInfo*> AllFields() const;
};

namespace types {
void Register(const TypeInfo& info);
const TypeInfo* Find(std::string_view name);
std::vector<const TypeInfo*> All();
}  // namespace types

// Calls a described method by name on a component or asset; false when it has no such method.
bool CallByName(Reflected& target, std::string_view method, const CallArg& arg = {});

// ---- Field codecs -------------------------------------------------------------------------

[[noreturn]] void ThrowBadValue(const DataNode& at, const char* expected);
float ParseFloat(const DataNode& n);
int ParseInt(const DataNode& n);
bool ParseBool(const DataNode& n);

template <class F, class = void>
struct Codec;  // specialise to make a type loadable

template <>
struct Codec<float> {
  static void Load(float& f, const DataNode& n, LoadContext&) { f = ParseFloat(n); }
};
template <>
struct Codec<double> {
  // Goes through ParseFloat, so a double field receives float precision and range: 0.1 loads as
  // about 0.10000000149, and 1e99 is refused.
  static void Load(double& f, const DataNode& n, LoadContext&) { f = ParseFloat(n); }
};
template <>
struct Codec<int> {
  static void Load(int& f, const DataNode& n, LoadContext&) { f = ParseInt(n); }
};
template <>
struct Codec<bool> {
  static void Load(bool& f, const DataNode& n, LoadContext&) { f = ParseBool(n); }
};
template <>
struct Codec<std::string> {
  static void Load(std::string& f, const DataNode& n, LoadContext&) {
    if (!n.IsScalar()) ThrowBadValue(n, "text");
    f = n.scalar;
  }
};
template <>
struct Codec<Vec2> {
  static void Load(Vec2& f, const DataNode& n, LoadContext&);
};
template <>
struct Codec<Vec3> {
  static void Load(Vec3& f, const DataNode& n, LoadContext&);
};
template <>
struct Codec<Color> {
  static void Load(Color& f, const DataNode& n, LoadContext&);
};

// Enumerations declared with OJ_ENUM load by member name.
template <class E>
struct EnumNames;
// Matches the member name exactly, including case. A number is compared as text like anything
// else, so content cannot give a member by its value.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Load(E& f, const DataNode& n, LoadContext&) {
    if (!n.IsScalar()) ThrowBadValue(n, "a member name");
    const auto& names = EnumNames<E>::Get();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i].first == n.scalar) {
        f = static_cast<E>(names[i].second);
        return;
      }
    throw ContentError(n, "unknown member '" + n.scalar + "' of " + EnumNames<E>::kType);
  }
};

template <class F>
struct Codec<std::vector<F>> {
  static void Load(std::vector<F>& f, const DataNode& n, LoadContext& ctx) {
    if (!n.IsSequence()) ThrowBadValue(n, "a list");
    // Clearing first means that no element keeps an old or default value. The list then gets its
    // full size before any element loads, because a nested codec may defer a fixup that holds the
    // address of its element, and growing the list later would move it.
    f.clear();
    f.resize(n.items.size());
    for (size_t i = 0; i < n.items.size(); ++i) Codec<F>::Load(f[i], n.items[i], ctx);
  }
};

namespace detail {
// GameObject is not a component, so it cannot go through GetComponent, and the transform is held
// directly by its object. Only the last branch can give null, when the object has no live
// component of type T.
template <class T>
T* PickTarget(GameObject& o) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return &o;
  } else if constexpr (std::is_same_v<T, Transform>) {
    return &o.transform();
  } else {
    return o.GetComponent<T>();
  }
}
}  // namespace detail

// References are paths; they are resolved once the whole content exists.
template <class T>
struct Codec<Ref<T>> {
  static void Load(Ref<T>& f, const DataNode& n, LoadContext& ctx) {
    if (n.IsNull()) {
      f = nullptr;
      return;
    }
    if (!n.IsScalar()) ThrowBadValue(n, "a path");
    // The node is copied because the fixup runs later and must not depend on the caller's tree.
    // The field and the context are captured by reference: both must still exist, at the same
    // address, when the fixup runs.
    ctx.Defer([&f, n, &ctx] {
      GameObject& o = ctx.ResolveObject(n.scalar, n);
      T* t = detail::PickTarget<T>(o);
      if (!t) throw ContentError(n, "'" + n.scalar + "' has no " + std::string(typeid(T).name()));
      f = t;
    });
  }
};

// A list of references may name all children of an object with "parent/*".
template <class T>
struct Codec<std::vector<Ref<T>>> {
  static void Load(std::vector<Ref<T>>& f, const DataNode& n, LoadContext& ctx) {
    if (!n.IsSequence()) ThrowBadValue(n, "a list of paths");
    f.clear();
    ctx.Defer([&f, n, &ctx] {
      f.clear();
      for (const DataNode& item : n.items) {
        if (!item.IsScalar()) ThrowBadValue(item, "a path");
        for (GameObject* o : ctx.ResolveObjects(item.scalar, item)) {
          T* t = detail::PickTarget<T>(*o);
          // Every matched object must have the component; one child without it fails the whole
          // list instead of being skipped.
          if (!t) throw ContentError(item, "'" + item.scalar + "' has no " + std::string(typeid(T).name()));
          f.push_back(t);
        }
      }
    });
  }
};

// Assets (sprites, clips, materials, data assets) load by name.
template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Load(std::shared_ptr<T>& f, const DataNode& n, LoadContext& ctx) {
    if (n.IsNull()) {
      f = nullptr;
      return;
    }
    if (!n.IsScalar()) ThrowBadValue(n, "an asset name");
    // Unlike references, assets are fetched at once. LoadAsset returns the base type, so the cast
    // decides whether the asset fits the field; a failed cast leaves f null and is reported on the
    // next line.
    f = std::dynamic_pointer_cast<T>(ctx.LoadAsset(typeid(AssetKindOf<T>), n.scalar, n));
    if (!f) throw ContentError(n, "'" + n.scalar + "' is not the right kind of asset");
  }
};

// Cloning copies a field; references into the cloned subtree move to the copies.
template <class F>
struct CloneCopy {
  // Plain assignment, so a shared_ptr to an asset is shared by the original and the copy, not
  // duplicated.
  static void Copy(F& dst, const F& src, const CloneMap&) { dst = src; }
};
template <class T>
struct CloneCopy<Ref<T>> {
  static void Copy(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) {
    T* s = src.get();
    if (!s) {
      dst = nullptr;
      return;
    }
    Handled* mapped = map(static_cast<Handled*>(s));
    // A null from the map means that the target lies outside the cloned subtree, and the copy
    // keeps pointing at the original target. If a pot and its lid are cloned together, the new pot
    // refers to the new lid, but both pots refer to the same table outside.
    dst = mapped ? dynamic_cast<T*>(mapped) : s;
  }
};
// Goes element by element, since assigning the whole list would leave references in it pointing
// into the original subtree.
template <class F>
struct CloneCopy<std::vector<F>> {
  static void Copy(std::vector<F>& dst, const std::vector<F>& src, const CloneMap& map) {
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) CloneCopy<F>::Copy(dst[i], src[i], map);
  }
};

// Lets ArgOf recognise a Ref and get at its Target. Target exists only in the matching
// specialisation, so it must be named only after value has been tested.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsSharedAsset : std::false_type {};
// False for a shared_ptr to something other than an Asset, which makes ArgOf refuse such a
// parameter at compile time.
template <class T>
struct IsSharedAsset<std::shared_ptr<T>> : std::bool_constant<std::is_base_of_v<Asset, T>> {
  using Target = T;
};

// Converts a call argument to a method's parameter type, and reads a fixed one from content.
template <class P>
struct ArgOf {
  using D = std::decay_t<P>;
  // Does not report a mismatch: an argument of the wrong kind, or none, becomes 0, false, empty
  // text or null. Numbers convert between float and int, but a bool parameter accepts only a bool,
  // so an int 1 arrives as false.
  static D From(const CallArg& a) {
    if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
      if (auto* f = std::get_if<float>(&a)) return static_cast<D>(*f);
      if (auto* i = std::get_if<int>(&a)) return static_cast<D>(*i);
      return D{};
    } else if constexpr (std::is_same_v<D, int> || std::is_enum_v<D>) {
      if (auto* i = std::get_if<int>(&a)) return static_cast<D>(*i);
      // Passes through int, so the fraction is dropped towards zero: 2.9 gives 2 and -2.9 gives
      // -2.
      if (auto* f = std::get_if<float>(&a)) return static_cast<D>(static_cast<int>(*f));
      return D{};
    } else if constexpr (std::is_same_v<D, bool>) {
      if (auto* b = std::get_if<bool>(&a)) return *b;
      return false;
    } else if constexpr (std::is_same_v<D, std::string>) {
      if (auto* s = std::get_if<std::string>(&a)) return *s;
      return {};
    } else if constexpr (IsRef<D>::value) {
      using T = typename IsRef<D>::Target;
      // The cast checks the object's real type, so a call with the wrong sort of object passes
      // null to the method.
      if (auto* h = std::get_if<Handled*>(&a)) return D(dynamic_cast<T*>(*h));
      return D{};
    } else if constexpr (std::is_pointer_v<D>) {
      using T = std::remove_pointer_t<D>;
      if (auto* h = std::get_if<Handled*>(&a)) return dynamic_cast<T*>(*h);
      return nullptr;
    } else if constexpr (IsSharedAsset<D>::value) {
      using T = typename IsSharedAsset<D>::Target;
      if (auto* s = std::get_if<std::shared_ptr<Asset>>(&a)) return std::dynamic_pointer_cast<T>(*s);
      return nullptr;
    } else {
      // The condition depends on D, so it fails only when this branch is instantiated; a plain
      // false could be rejected for every type.
      static_assert(sizeof(D) == 0, "unsupported parameter type for a call by name");
    }
  }

  // The strict counterpart of From: bad content throws here instead of turning into a default. It
  // must store the alternative that From looks for, so a double is kept as a float and an
  // enumeration as an int. Object paths are resolved immediately, not deferred, so the objects
  // they name must already exist.
  static CallArg Parse(const DataNode& n, LoadContext& ctx) {
    if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
      return ParseFloat(n);
    } else if constexpr (std::is_same_v<D, int>) {
      return ParseInt(n);
    } else if constexpr (std::is_enum_v<D>) {
      D e{};
      LoadContext& c = ctx;
      Codec<D>::Load(e, n, c);
      return static_cast<int>(e);
    } else if constexpr (std::is_same_v<D, bool>) {
      return ParseBool(n);
    } else if constexpr (std::is_same_v<D, std::string>) {
      if (!n.IsScalar()) ThrowBadValue(n, "text");
      return n.scalar;
    } else if constexpr (IsRef<D>::value || std::is_pointer_v<D>) {
      using T = std::conditional_t<IsRef<D>::value, typename IsRef<D>::Target, std::remove_pointer_t<D>>;
      if (!n.IsScalar()) ThrowBadValue(n, "a path");
      T* t = detail::PickTarget<T>(ctx.ResolveObject(n.scalar, n));
      if (!t) throw ContentError(n, "'" + n.scalar + "' has no " + std::string(typeid(T).name()));
      // Converted to the base pointer because the variant stores objects as Handled*; From casts
      // it back to T.
      return static_cast<Handled*>(t);
    } else if constexpr (IsSharedAsset<D>::value) {
      if (!n.IsScalar()) ThrowBadValue(n, "an asset name");
      return ctx.LoadAsset(typeid(AssetKindOf<typename IsSharedAsset<D>::Target>), n.scalar, n);
    } else {
      static_assert(sizeof(D) == 0, "unsupported parameter type for a call by name");
    }
  }
};

// Lives only while BuildType runs the description. The closures it makes capture the member
// pointer and not the builder, so they stay valid after it is gone.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // C is deduced apart from T because a pointer to an inherited member names the base that
  // declares it. If T lists a field declared in its base, C is that base, and the pointer still
  // works on a T.
  template <class F, class C>
  void Field(const char* name, F C::*member, bool required) {
    FieldInfo f;
    f.name = name;
    f.required = required;
    f.load = [member](Reflected& r, const DataNode& n, LoadContext& ctx) {
      Codec<F>::Load(static_cast<T&>(r).*member, n, ctx);
    };
    f.copy = [member](Reflected& d, const Reflected& s, const CloneMap& map) {
      CloneCopy<F>::Copy(static_cast<T&>(d).*member, static_cast<const T&>(s).*member, map);
    };
    info_.fields.push_back(std::move(f));
  }

  // Whatever argument the caller supplies is ignored, so an event that carries a value can still
  // call a method without parameters. The return value is dropped. Const methods match neither
  // overload.
  template <class C, class R>
  void Method(const char* name, R (C::*m)()) {
    MethodInfo mi;
    mi.name = name;
    mi.call = [m](Reflected& r, const CallArg&) { (static_cast<T&>(r).*m)(); };
    info_.methods.push_back(std::move(mi));
  }

  template <class C, class R, class P>
  void Method(const char* name, R (C::*m)(P)) {
    MethodInfo mi;
    mi.name = name;
    mi.arity = 1;
    // Decayed, so a parameter declared as const std::string& is recorded as std::string and can be
    // compared with typeid of the plain type.
    mi.argType = typeid(std::decay_t<P>);
    mi.call = [m](Reflected& r, const CallArg& a) { (static_cast<T&>(r).*m)(ArgOf<P>::From(a)); };
    mi.parseArg = [](const DataNode& n, LoadContext& ctx) { return ArgOf<P>::Parse(n, ctx); };
    info_.methods.push_back(std::move(mi));
  }

 private:
  TypeInfo& info_;
};

// The static is built on the first call for each T, and later calls return the same object without
// looking at their arguments. That fixed address is what the registry stores and what IsA
// compares.
template <class T>
const TypeInfo& BuildType(const char* name, const TypeInfo* base, void (*describe)(TypeBuilder<T>&)) {
  static TypeInfo info = [&] {
    TypeInfo i;
    i.name = name;
    i.base = base;
    i.cppType = typeid(T);
    // Abstract classes and those without a usable default constructor leave create empty, so test
    // it before calling.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      i.create = [] { return std::unique_ptr<Reflected>(new T()); };
    }
    TypeBuilder<T> b(i);
    describe(b);
    return i;
  }();
  return info;
}

// Returns a value only so that DESCRIBE can use the call to initialise a static member, which is
// what makes it run without anyone calling it.
template <class T>
bool RegisterType() {
  types::Register(T::StaticType());
  return true;
}

}  // namespace oj

// ---- The description macros ---------------------------------------------------------------

#define OJ_EXPAND(x) x
// Each step applies m to the first item and hands the rest to the step one lower, ending here:
// OJ_FE_3(m, a, b, c) becomes m(a) m(b) m(c). Raising the limit of 32 needs a new step, a new slot
// in OJ_FE_PICK and a new entry in OJ_FOR_EACH.
#define OJ_FE_1(m, x) m(x)
#define OJ_FE_2(m, x, ...) m(x) OJ_EXPAND(OJ_FE_1(m, __VA_ARGS__))
#define OJ_FE_3(m, x, ...) m(x) OJ_EXPAND(OJ_FE_2(m, __VA_ARGS__))
#define OJ_FE_4(m, x, ...) m(x) OJ_EXPAND(OJ_FE_3(m, __VA_ARGS__))
#define OJ_FE_5(m, x, ...) m(x) OJ_EXPAND(OJ_FE_4(m, __VA_ARGS__))
#define OJ_FE_6(m, x, ...) m(x) OJ_EXPAND(OJ_FE_5(m, __VA_ARGS__))
#define OJ_FE_7(m, x, ...) m(x) OJ_EXPAND(OJ_FE_6(m, __VA_ARGS__))
#define OJ_FE_8(m, x, ...) m(x) OJ_EXPAND(OJ_FE_7(m, __VA_ARGS__))
#define OJ_FE_9(m, x, ...) m(x) OJ_EXPAND(OJ_FE_8(m, __VA_ARGS__))
#define OJ_FE_10(m, x, ...) m(x) OJ_EXPAND(OJ_FE_9(m, __VA_ARGS__))
#define OJ_FE_11(m, x, ...) m(x) OJ_EXPAND(OJ_FE_10(m, __VA_ARGS__))
#define OJ_FE_12(m, x, ...) m(x) OJ_EXPAND(OJ_FE_11(m, __VA_ARGS__))
#define OJ_FE_13(m, x, ...) m(x) OJ_EXPAND(OJ_FE_12(m, __VA_ARGS__))
#define OJ_FE_14(m, x, ...) m(x) OJ_EXPAND(OJ_FE_13(m, __VA_ARGS__))
#define OJ_FE_15(m, x, ...) m(x) OJ_EXPAND(OJ_FE_14(m, __VA_ARGS__))
#define OJ_FE_16(m, x, ...) m(x) OJ_EXPAND(OJ_FE_15(m, __VA_ARGS__))
#define OJ_FE_17(m, x, ...) m(x) OJ_EXPAND(OJ_FE_16(m, __VA_ARGS__))
#define OJ_FE_18(m, x, ...) m(x) OJ_EXPAND(OJ_FE_17(m, __VA_ARGS__))
#define OJ_FE_19(m, x, ...) m(x) OJ_EXPAND(OJ_FE_18(m, __VA_ARGS__))
#define OJ_FE_20(m, x, ...) m(x) OJ_EXPAND(OJ_FE_19(m, __VA_ARGS__))
#define OJ_FE_21(m, x, ...) m(x) OJ_EXPAND(OJ_FE_20(m, __VA_ARGS__))
#define OJ_FE_22(m, x, ...) m(x) OJ_EXPAND(OJ_FE_21(m, __VA_ARGS__))
#define OJ_FE_23(m, x, ...) m(x) OJ_EXPAND(OJ_FE_22(m, __VA_ARGS__))
#define OJ_FE_24(m, x, ...) m(x) OJ_EXPAND(OJ_FE_23(m, __VA_ARGS__))
#define OJ_FE_25(m, x, ...) m(x) OJ_EXPAND(OJ_FE_24(m, __VA_ARGS__))
#define OJ_FE_26(m, x, ...) m(x) OJ_EXPAND(OJ_FE_25(m, __VA_ARGS__))
#define OJ_FE_27(m, x, ...) m(x) OJ_EXPAND(OJ_FE_26(m, __VA_ARGS__))
#define OJ_FE_28(m, x, ...) m(x) OJ_EXPAND(OJ_FE_27(m, __VA_ARGS__))
#define OJ_FE_29(m, x, ...) m(x) OJ_EXPAND(OJ_FE_28(m, __VA_ARGS__))
#define OJ_FE_30(m, x, ...) m(x) OJ_EXPAND(OJ_FE_29(m, __VA_ARGS__))
#define OJ_FE_31(m, x, ...) m(x) OJ_EXPAND(OJ_FE_30(m, __VA_ARGS__))
#define OJ_FE_32(m, x, ...) m(x) OJ_EXPAND(OJ_FE_31(m, __VA_ARGS__))
// Yields its 33rd argument. The items push the list of step names to the right: with three items,
// OJ_FE_32 lands in slot 4 and OJ_FE_3 in slot 33, so the step chosen matches the number of items.
#define OJ_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, \
                   _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, NAME, ...)                               \
  NAME
// The step names must run downwards without a gap, or the count is wrong. An empty list counts as
// one empty item. OJ_EXPAND forces another scan, for preprocessors that pass __VA_ARGS__ on as a
// single argument.
#define OJ_FOR_EACH(m, ...)                                                                                            \
  OJ_EXPAND(OJ_FE_PICK(__VA_ARGS__, OJ_FE_32, OJ_FE_31, OJ_FE_30, OJ_FE_29, OJ_FE_28, OJ_FE_27, OJ_FE_26, OJ_FE_25,    \
                       OJ_FE_24, OJ_FE_23, OJ_FE_22, OJ_FE_21, OJ_FE_20, OJ_FE_19, OJ_FE_18, OJ_FE_17, OJ_FE_16,       \
                       OJ_FE_15, OJ_FE_14, OJ_FE_13, OJ_FE_12, OJ_FE_11, OJ_FE_10, OJ_FE_9, OJ_FE_8, OJ_FE_7, OJ_FE_6, \
                       OJ_FE_5, OJ_FE_4, OJ_FE_3, OJ_FE_2, OJ_FE_1)(m, __VA_ARGS__))

// Emits an item unchanged. The items of DESCRIBE are Required, Optional and Calls groups, which
// have already been expanded to statements when they arrive here; their commas sit inside
// parentheses, so each group still counts as one item.
#define OJ_ITEM(x) x
// The member's C++ name is also its name in content, so renaming a field changes what content must
// write.
#define OJ_REQ_ONE(f) oj_b_.Field(#f, &Self::f, true);
#define OJ_OPT_ONE(f) oj_b_.Field(#f, &Self::f, false);
#define OJ_CALL_ONE(f) oj_b_.Method(#f, &Self::f);
// Fields that content must give.
#define Required(...) OJ_FOR_EACH(OJ_REQ_ONE, __VA_ARGS__)
// Fields that content may give; the initialiser is the default.
#define Optional(...) OJ_FOR_EACH(OJ_OPT_ONE, __VA_ARGS__)
// Methods that scene events, animation events and delayed calls may call by name.
#define Calls(...) OJ_FOR_EACH(OJ_CALL_ONE, __VA_ARGS__)

// OjDescribe is a member of T, so it can take the address of private fields and methods. BASE must
// offer StaticType() as well; calling it here builds the base's description before this one. The
// expansion ends with public access, so members declared after it are public until another
// specifier.
#define DESCRIBE(T, BASE, ...)                                                                                      \
 public:                                                                                                            \
  using Self = T;                                                                                                   \
  using Super = BASE;                                                                                               \
  static void OjDescribe(::oj::TypeBuilder<T>& oj_b_) {                                                             \
    (void)oj_b_;                                                                                                    \
    OJ_FOR_EACH(OJ_ITEM, __VA_ARGS__)                                                                               \
  }                                                                                                                 \
  static const ::oj::TypeInfo& StaticType() { return ::oj::BuildType<T>(#T, &BASE::StaticType(), &T::OjDescribe); } \
  const ::oj::TypeInfo& Meta() const override { return StaticType(); }                                              \
                                                                                                                    \
 private:                                                                                                           \
  inline static const bool ojRegistered_ = ::oj::RegisterType<T>();                                                 \
                                                                                                                    \
 public:

// An enumeration whose member names are known at run time (content, wire names, logs).
//   OJ_ENUM(TypeButton, Bubble, Lock, Animator)
#define OJ_ENUM_NAME(x) #x,
// Use it at namespace scope: EnumNames finds OjEnumRawNames through the enumeration's own
// namespace, which would not work for a member function. An initialiser stays in the text, as in
// "Lock = 4", and ParseEnumNames reads the value from it. The closing nullptr marks the end.
#define OJ_ENUM(E, ...)                                                                  \
  enum class E { __VA_ARGS__ };                                                          \
  inline const char* const* OjEnumRawNames(E) {                                          \
    static const char* const names[] = {OJ_FOR_EACH(OJ_ENUM_NAME, __VA_ARGS__) nullptr}; \
    return names;                                                                        \
  }

namespace oj {

std::vector<std::pair<std::string, int>> ParseEnumNames(const char* const* raw);

template <class E>
struct EnumNames {
  // The same word for every enumeration, so the codec's error message identifies the bad member
  // but not the type.
  static constexpr const char* kType = "enumeration";
  static const std::vector<std::pair<std::string, int>>& Get() {
    // Parsed once for each E, on first use. The value E{} serves only to select the right
    // overload.
    static const auto names = ParseEnumNames(OjEnumRawNames(E{}));
    return names;
  }
};

// The member name of an enumeration value declared with OJ_ENUM ("" when out of range).
template <class E>
std::string EnumName(E e) {
  // When two members share a value, the one declared first gives the name.
  for (auto& [n, v] : EnumNames<E>::Get())
    if (v == static_cast<int>(e)) return n;
  return {};
}

// Exact match only. On false, out keeps its old value, so a caller can set a default there first.
template <class E>
bool EnumFromName(std::string_view name, E* out) {
  for (auto& [n, v] : EnumNames<E>::Get())
    if (n == name) {
      *out = static_cast<E>(v);
      return true;
    }
  return false;
}

}  // namespace oj
