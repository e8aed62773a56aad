#pragma once
// Display data of one enumeration for the authoring tool: parallel lists of member names and
// values. Enumerations are found by name in a catalogue that their modules fill.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "kernel/built_in_enum_type.h"

namespace oj {

class EnumCatalogue {
 public:
  template <class E>
  static bool Register(const std::string& name) {
    Add(name, EnumNames<E>::Get());
    return true;
  }
  static void Add(const std::string& name, std::vector<std::pair<std::string, int>> members);
  static const std::vector<std::pair<std::string, int>>* Find(const std::string& name);
};

class EnumList {
 public:
  // Looks the enumeration up by name; a name that names nothing leaves Found false.
  explicit EnumList(const std::string& typeName);
  explicit EnumList(BuiltInEnumType type) : EnumList(EnumName(type)) {}
  // Generated labels prefix0 .. prefix(n-1) with values 0 .. n-1.
  EnumList(const std::string& prefix, int count);
  template <class E>
  static EnumList Of(const std::string& shortName) {
    EnumList l;
    l.TypeName = shortName;
    l.Fill(EnumNames<E>::Get());
    return l;
  }

  void Reload(const std::string& typeName);
  // The label of the first member with that value; "ErrNotFound" when none has it,
  // "ErrNotFound_" + TypeName when the enumeration was not found.
  std::string GetName(int value) const;
  std::string GetNameString(int value) const { return GetName(value); }
  std::string GetRawName(int value) const { return GetName(value); }
  static std::string GetName(const std::string& enumTypeName, int value);
  // Two members share a value.
  bool IsNotValid() const;

  std::string TypeName;
  std::vector<std::string> Names;
  std::optional<std::vector<int>> Values;
  bool Found = false;

 private:
  EnumList() = default;
  void Fill(const std::vector<std::pair<std::string, int>>& members);
};

}  // namespace oj
