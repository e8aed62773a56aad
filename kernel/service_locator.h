#pragma once
// A plain static registry of objects by type, beside the kernel. Objects stay owned by their
// callers.
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace oj {

class ServiceLocator {
 public:
  // Files the object under T, replacing any earlier one.
  template <class T>
  static void Register(T* serviceInstance) {
    Services()[std::type_index(typeid(T))] = static_cast<void*>(serviceInstance);
  }
  // The object filed under T; asking for a type never filed is an error.
  template <class T>
  static T* Resolve() {
    auto it = Services().find(std::type_index(typeid(T)));
    if (it == Services().end())
      throw std::out_of_range(std::string("ServiceLocator: nothing filed under ") + typeid(T).name());
    return static_cast<T*>(it->second);
  }
  static void Reset() { Services().clear(); }

 private:
  static std::unordered_map<std::type_index, void*>& Services() {
    static std::unordered_map<std::type_index, void*> services;
    return services;
  }
};

}  // namespace oj
