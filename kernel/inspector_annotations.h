/*
 * Holds the arguments of each annotation and turns enumeration names into display lists while the
 * annotation is being constructed. A name enters as an EnumRef, whose List looks it up through
 * EnumList and the catalogue; the result is a copy, so an enumeration has to be registered before
 * the annotation that names it is built. Several annotations have the same data and differ only in
 * type, so the type itself carries meaning. Lists that belong together, such as compare values and
 * enumerations, are matched by position.
 */
#pragma once
// Annotations that describe how the authoring tool's inspector should draw a field: integers
// shown as enumeration names, list elements titled by one of their fields, coloured labels and
// headers, fields shown under a condition, and rows of buttons that call a named method. They are
// plain records; the drawers belong to the authoring tool and the game never reads them.
#include <string>
#include <utility>
#include <vector>

#include "kernel/built_in_enum_type.h"
#include "kernel/enum_list.h"

namespace oj {

// Base of every annotation.
struct PropertyAttribute {
  // Makes the family polymorphic, so an annotation can be deleted through a base pointer and its
  // concrete type found at run time.
  virtual ~PropertyAttribute() = default;
};

// Base of the index-as-enumeration family.
struct TavikPropertyAttribute : PropertyAttribute {
  // Derived constructors set this in their bodies, since a member initializer list cannot name an
  // inherited member.
  int LabelColor = -1;  // no colour
};

// One enumeration given by catalogue member or by type name; NONE or empty stays empty.
struct EnumRef {
  // The three constructors are implicit on purpose: annotations can then be written with a
  // catalogue member, a string or a literal in place of an EnumRef.
  EnumRef(BuiltInEnumType t) : name(t == BuiltInEnumType::NONE ? std::string() : EnumName(t)) {}  // NOLINT
  EnumRef(std::string n) : name(std::move(n)) {}                                                  // NOLINT
  // Needed beside the std::string form, because a literal would otherwise take two user-defined
  // conversions, which C++ does not chain implicitly. The pointer must not be null.
  EnumRef(const char* n) : name(n) {}                                                             // NOLINT
  // There are three outcomes: no list for an empty name, a list with Found false for a name the
  // catalogue lacks, and a filled list otherwise. A reader must therefore check Found as well as
  // the optional.
  std::optional<EnumList> List() const {
    if (name.empty()) return std::nullopt;
    return EnumList(name);
  }
  std::string name;
};

// Keeps one entry for each reference, in order. An empty reference leaves an empty slot instead of
// being dropped; dropping it would shift the later lists away from their compare values.
inline std::vector<std::optional<EnumList>> ListsOf(const std::vector<EnumRef>& refs) {
  std::vector<std::optional<EnumList>> out;
  for (auto& r : refs) out.push_back(r.List());
  return out;
}

struct IndexAsEnumAttribute : TavikPropertyAttribute {
  // The short form for one enumeration; it is stored as a list of one, so readers handle both
  // forms alike.
  IndexAsEnumAttribute(EnumRef e, int color = -1, bool disable = false)
      : EnumList(ListsOf({std::move(e)})), Disable(disable) {
    LabelColor = color;
  }
  IndexAsEnumAttribute(std::vector<EnumRef> list, int color = -1, bool disable = false)
      : EnumList(ListsOf(list)), Disable(disable) {
    LabelColor = color;
  }
  // The member takes the name of its type, so the type has to be written with oj:: inside this
  // struct. The same holds for the other members named EnumList or EnumFindBy below.
  std::vector<std::optional<oj::EnumList>> EnumList;
  bool Disable = false;
};
struct IndexAsEnumVessaSdkAttribute : IndexAsEnumAttribute {
  using IndexAsEnumAttribute::IndexAsEnumAttribute;
};

// One enumeration, shown as a choice or as a set of flags.
struct SingleEnumAttribute : TavikPropertyAttribute {
  // The colour has no default here; the derived annotations supply -1.
  SingleEnumAttribute(EnumRef e, int color) : EnumList(e.List()) { LabelColor = color; }
  std::optional<oj::EnumList> EnumList;
};
// This and the two annotations after it add no data to SingleEnumAttribute. Keep them as separate
// types, because nothing in their members tells them apart.
struct IndexAsEnumFlagAttribute : SingleEnumAttribute {
  explicit IndexAsEnumFlagAttribute(EnumRef e, int color = -1) : SingleEnumAttribute(std::move(e), color) {}
};
struct IntRxAsEnumAttribute : SingleEnumAttribute {
  explicit IntRxAsEnumAttribute(EnumRef e, int color = -1) : SingleEnumAttribute(std::move(e), color) {}
};
struct IntRxAsEnumFlagAttribute : SingleEnumAttribute {
  explicit IntRxAsEnumFlagAttribute(EnumRef e, int color = -1) : SingleEnumAttribute(std::move(e), color) {}
};

// The enumeration whose position matches the compare value equal to another property's value.
struct IndexAsEnumConditionAttribute : TavikPropertyAttribute {
  // With compareValue {1, 4} and two enumerations, a property value of 4 matches position 1 and so
  // selects the second. The two lists should have the same length; the constructor stores them as
  // given.
  IndexAsEnumConditionAttribute(std::string propertyToCheck, std::vector<int> compareValue,
                                std::vector<EnumRef> enumNames, int color = -1)
      : PropertyToCheck(std::move(propertyToCheck)),
        CompareValues(std::move(compareValue)),
        EnumLists(ListsOf(enumNames)) {
    LabelColor = color;
  }
  std::string PropertyToCheck;
  std::vector<int> CompareValues;
  std::vector<std::optional<EnumList>> EnumLists;
};

// Shared data of the conditional annotations that follow. It has no constructor of its own, so the
// derived ones assign the members in their bodies.
struct IndexAsEnumConditionBaseAttribute : TavikPropertyAttribute {
  std::string PropertyToCheck;
  std::vector<int> CompareValues;
  std::vector<std::optional<oj::EnumList>> EnumList;
};
struct IndexAsEnumMultipleAttribute : IndexAsEnumConditionBaseAttribute {
  // The argument order differs from IndexAsEnumConditionAttribute: here the property name comes
  // after the two lists.
  IndexAsEnumMultipleAttribute(std::vector<int> compareValue, std::vector<EnumRef> enumNames,
                               std::string propertyToCheck, int color = -1) {
    PropertyToCheck = std::move(propertyToCheck);
    CompareValues = std::move(compareValue);
    EnumList = ListsOf(enumNames);
    LabelColor = color;
  }
};
// Uses generated labels instead of catalogue enumerations. Prefixes {"Gun", "Bow"} with counts {2,
// 1} give one list of Gun0 and Gun1 and another of Bow0.
struct IndexAsEnumMultipleNameAttribute : IndexAsEnumConditionBaseAttribute {
  IndexAsEnumMultipleNameAttribute(std::vector<int> compareValue, std::vector<std::string> prefixes,
                                   std::vector<int> counts, std::string propertyToCheck, int color = -1) {
    PropertyToCheck = std::move(propertyToCheck);
    CompareValues = std::move(compareValue);
    // A prefix without a count gets an empty list, which keeps the positions in line with
    // CompareValues; surplus counts are ignored.
    for (size_t i = 0; i < prefixes.size(); ++i)
      EnumList.emplace_back(oj::EnumList(prefixes[i], i < counts.size() ? counts[i] : 0));
    LabelColor = color;
  }
};
// Holds the same data as IndexAsEnumMultipleAttribute; the separate type marks the flag form.
struct IndexAsEnumFlagConditionAttribute : IndexAsEnumConditionBaseAttribute {
  IndexAsEnumFlagConditionAttribute(std::vector<int> compareValue, std::vector<EnumRef> enumNames,
                                    std::string propertyToCheck, int color = -1) {
    PropertyToCheck = std::move(propertyToCheck);
    CompareValues = std::move(compareValue);
    EnumList = ListsOf(enumNames);
    LabelColor = color;
  }
};

// Stores just the property's name. Unlike its neighbours it looks up no enumeration at
// construction, and it leaves LabelColor at -1.
struct IndexAsEnumFromPropertyAttribute : TavikPropertyAttribute {
  explicit IndexAsEnumFromPropertyAttribute(std::string propertyToCheck)
      : PropertyToCheck(std::move(propertyToCheck)) {}
  std::string PropertyToCheck;
};

// Keeps a property name and the way to find the enumeration; no list is resolved here.
struct IndexByBuiltInEnumAttribute : TavikPropertyAttribute {
  IndexByBuiltInEnumAttribute(std::string propertyToCheck, EnumFindBy findBy, int color = -1)
      : PropertyToCheck(std::move(propertyToCheck)), EnumFindBy(findBy) {
    LabelColor = color;
  }
  std::string PropertyToCheck;
  oj::EnumFindBy EnumFindBy;
};

// A field path given as text or as parts joined with ".".
inline std::string JoinPath(const std::vector<std::string>& parts) {
  std::string out;
  // The separator goes before each part but the first, so {"a", "b", "c"} gives "a.b.c", one part
  // stays as it is and no parts give an empty text.
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "." : "") + parts[i];
  return out;
}

struct ArrayElementIndexTitleAttribute : PropertyAttribute {
  // Both paths are given as parts. Without indexVar, IndexVarName is empty.
  ArrayElementIndexTitleAttribute(std::vector<std::string> keyVar, EnumRef e, std::vector<std::string> indexVar = {})
      : KeyVarName(JoinPath(keyVar)), IndexVarName(JoinPath(indexVar)), EnumList(e.List()) {}
  std::string KeyVarName;
  std::string IndexVarName;
  std::optional<oj::EnumList> EnumList;
};
// The variant without field paths: it holds the enumeration alone.
struct ArrayElementIndexTitleAttribute2 : PropertyAttribute {
  explicit ArrayElementIndexTitleAttribute2(EnumRef e) : enumList(e.List()) {}
  std::optional<EnumList> enumList;
};

struct EditEnumPointAttribute : PropertyAttribute {
  EditEnumPointAttribute(int valueIndex, std::string pointPropertyName)
      : ValueIndex(valueIndex), PointPropertyName(std::move(pointPropertyName)) {}
  int ValueIndex;
  std::string PointPropertyName;
};
struct IndexParam : PropertyAttribute {
  explicit IndexParam(std::string indexPropertyName) : IndexPropertyName(std::move(indexPropertyName)) {}
  std::string IndexPropertyName;
};
// Has no members: its presence on a field is the whole message. The other empty annotations below
// work the same way.
struct IntStringAsEnumKeyAttribute : PropertyAttribute {};

struct ArrayElementTitleAttribute : PropertyAttribute {
  explicit ArrayElementTitleAttribute(std::string elementTitleVar) : varName(std::move(elementTitleVar)) {}
  std::string varName;
};
struct ArrayElementTitleVessaSdkAttribute : ArrayElementTitleAttribute {
  using ArrayElementTitleAttribute::ArrayElementTitleAttribute;
};
struct ArrayElementTitleByNameAttribute : PropertyAttribute {
  explicit ArrayElementTitleByNameAttribute(std::string elementTitleKeyVar)
      : KeyVarName(std::move(elementTitleKeyVar)) {}
  std::string KeyVarName;
};
struct DisplayStringAsLabelAttribute : PropertyAttribute {};
struct DisplayAsDisableAttribute : PropertyAttribute {};
struct SplitHeaderAttribute : PropertyAttribute {};
struct ExposedScriptableObjectAttribute : PropertyAttribute {};

struct InLineAttribute : PropertyAttribute {
  // The one-to-three limit on the names is for the caller to keep; the constructor accepts a list
  // of any length.
  InLineAttribute(std::vector<std::string> relativePropertyNames, float firstElementWidth = 0)
      : RelativePropertyNames(std::move(relativePropertyNames)), FirstElementWidth(firstElementWidth) {}
  std::vector<std::string> RelativePropertyNames;  // one to three
  float FirstElementWidth;
};

// The colour is three float components here, not the single integer LabelColor of the
// index-as-enumeration family.
struct LabelColorAttribute : PropertyAttribute {
  LabelColorAttribute(float r, float g, float b, std::string addNameName = {})
      : R(r), G(g), B(b), AddName(std::move(addNameName)) {}
  float R, G, B;
  std::string AddName;
};
struct LabelHeaderAttribute : PropertyAttribute {
  LabelHeaderAttribute(std::string txt, float r = 1, float g = 1, float b = 1)
      : text(std::move(txt)), R(r), G(g), B(b) {}
  std::string text;
  float R, G, B;
};

// The compare values are texts, while the conditional enumeration annotations above hold integers.
struct ConditionalFieldAttribute : PropertyAttribute {
  ConditionalFieldAttribute(std::string propertyToCheck, std::vector<std::string> compareValues, bool reverse = false,
                            bool enable = false)
      : PropertyToCheck(std::move(propertyToCheck)),
        CompareValues(std::move(compareValues)),
        Reverse(reverse),
        Enable(enable) {}
  std::string PropertyToCheck;
  std::vector<std::string> CompareValues;
  bool Reverse;
  bool Enable;
};
// Conditions and Labels are separate lists stored as given, so a change to one usually needs the
// matching change in the other.
struct ConditionLabelAttribute : PropertyAttribute {
  ConditionLabelAttribute(std::string propertyToCheck, std::vector<std::string> conditions,
                          std::vector<std::string> labels)
      : PropertyToCheck(std::move(propertyToCheck)), Conditions(std::move(conditions)), Labels(std::move(labels)) {}
  std::string PropertyToCheck;
  std::vector<std::string> Conditions;
  std::vector<std::string> Labels;
};

// Method names and their button labels; without labels the method names label the buttons.
class ButtonInspectorList {
 public:
  // The form for labels that differ from the method names. Entry i of one list belongs to entry i
  // of the other, so both should have the same length.
  ButtonInspectorList(std::vector<std::string> methodNames, std::vector<std::string> buttonNames)
      : methodNames_(std::move(methodNames)), buttonNames_(std::move(buttonNames)) {}
  // The names are copied into the first member and then moved into the second. This relies on
  // methodNames_ being declared before buttonNames_, because members are initialized in order of
  // declaration.
  explicit ButtonInspectorList(std::vector<std::string> methodNames)
      : methodNames_(methodNames), buttonNames_(std::move(methodNames)) {}
  explicit ButtonInspectorList(std::string m1) : ButtonInspectorList(std::vector<std::string>{std::move(m1)}) {}
  // Two plain strings are two methods, not a method and its label: "Save" and "Load" make two
  // buttons labelled with those names. A separate label needs the form with two lists.
  ButtonInspectorList(std::string m1, std::string m2)
      : ButtonInspectorList(std::vector<std::string>{std::move(m1), std::move(m2)}) {}
  ButtonInspectorList(std::string m1, std::string m2, std::string m3)
      : ButtonInspectorList(std::vector<std::string>{std::move(m1), std::move(m2), std::move(m3)}) {}
  const std::vector<std::string>& MethodNames() const { return methodNames_; }
  const std::vector<std::string>& ButtonNames() const { return buttonNames_; }

 private:
  // Keep this order: with buttonNames_ first, the constructor that takes one list would move the
  // names away before copying them.
  std::vector<std::string> methodNames_;
  std::vector<std::string> buttonNames_;
};

// Joins the annotation base with the button list. Constructors are not inherited by default, so
// this type and the button types below repeat a using line to accept the same argument forms.
struct BaseButtonAttribute : PropertyAttribute, ButtonInspectorList {
  using ButtonInspectorList::ButtonInspectorList;
};
struct MyButtonAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
};
struct MyButtonStringAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
};
struct MyButtonIntAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
  // The inherited constructors do not take it, so it starts empty and is assigned after
  // construction.
  std::optional<EnumList> enumList;  // shows the integer as an enumeration choice when set
};
struct MyButtonObjectAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
};
struct MyButtonVector3Attribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
};
struct MyButtonVector2IntAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
};
struct MyButtonToggleAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
};
struct MyButtonFloatAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
};
struct MyButtonFloatSliderAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
};
struct MyButtonIntPageSelectAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
  // Also outside the constructors: empty until assigned.
  std::string NameOfListOrCountProperty;
};
struct MyButtonIntParameterPresetAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
  // The presets from an enumeration: no prefix, its values and member names.
  void FromEnum(const EnumList& e) {
    // Drops a prefix left from earlier presets, since the member names are complete labels.
    Prefix.clear();
    // An enumeration that was not found has no Values; it gives no presets here instead of an
    // exception from reading an empty optional.
    Parameter = e.Values.value_or(std::vector<int>{});
    Names = e.Names;
  }
  std::string Prefix;
  std::vector<int> Parameter;
  std::vector<std::string> Names;
};
struct MyButtonRangeAttribute : BaseButtonAttribute {
  using BaseButtonAttribute::BaseButtonAttribute;
  // The range and the members after it are set after construction; until then both ends are 0.
  int From = 0, To = 0;
  std::string Prefix;
  std::vector<std::string> Names;
  std::string Label;
  std::vector<int> Colors;
};

// Names its two methods directly instead of through a ButtonInspectorList, since which one applies
// depends on the new state of the boolean.
struct MyButtonToggleSelfAttribute : PropertyAttribute {
  MyButtonToggleSelfAttribute(std::string whenOn, std::string whenOff)
      : WhenOn(std::move(whenOn)), WhenOff(std::move(whenOff)) {}
  std::string WhenOn;   // called when the boolean is switched on
  std::string WhenOff;  // called when it is switched off
};
struct MyButtonToggleEnumSelfAttribute : PropertyAttribute {
  // Copies the values and names, so the annotation does not depend on the list afterwards.
  // Parameter and Names stay matched by position, and both are empty for an enumeration that was
  // not found.
  explicit MyButtonToggleEnumSelfAttribute(const EnumList& e)
      : Parameter(e.Values.value_or(std::vector<int>{})), Names(e.Names) {}
  std::string Prefix;
  std::vector<int> Parameter;
  std::vector<std::string> Names;
};

// A sample component for the conditional annotation; it has no behaviour.
OJ_ENUM(AIState, None = 0, Idle = 1, Play = 2)
struct TestConditional {
  bool WanderAround = false;
  float WanderDistance = 5;
  AIState NextState = AIState::None;
  float IdleTime = 5;
};

}  // namespace oj
