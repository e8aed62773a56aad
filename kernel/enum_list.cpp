/*
 * Maps an enumeration's name to its name and value pairs, and builds lists for display from them.
 * Lookups go through EnumCatalogue::Find, which first makes sure the kernel's own enumerations are
 * registered; an EnumList then copies the pairs it finds, so later catalogue changes reach it only
 * through Reload.
 */
#include "kernel/enum_list.h"

#include <map>

#include "kernel/kernel.h"
#include "kernel/player_prefs.h"
#include "kernel/remote_config_key.h"
#include "kernel/remote_database.h"
#include "kernel/sdk_extensions.h"
#include "kernel/ui_debug_log.h"

namespace oj {
namespace {
// Built on first use, so a module may register from a static initializer whatever the
// initialization order.
std::map<std::string, std::vector<std::pair<std::string, int>>>& Catalogue() {
  static std::map<std::string, std::vector<std::pair<std::string, int>>> c;
  return c;
}

// The publisher layer's own enumerations; other floors register theirs the same way.
void RegisterKernelEnumerations() {
  static const bool done = [] {
    EnumCatalogue::Register<RemoteConfigKey>("RemoteConfigKey");
    EnumCatalogue::Register<PlayerPrefEnum>("PlayerPrefEnum");
    EnumCatalogue::Register<LogType>("LogType");
    EnumCatalogue::Register<DeviceSegment>("DeviceSegment");
    EnumCatalogue::Register<ConfigFetchStatus>("ConfigFetchStatus");
    EnumCatalogue::Register<DataType>("DataType");
    EnumCatalogue::Register<RemoteConfigDatabaseKey>("RemoteConfigDatabaseKey");
    EnumCatalogue::Register<BuiltInEnumType>("BuiltInEnumType");
    return true;
  }();
  (void)done;
}
}  // namespace

// A second Add under a name replaces its list, also for holders of a pointer from Find.
void EnumCatalogue::Add(const std::string& name, std::vector<std::pair<std::string, int>> members) {
  Catalogue()[name] = std::move(members);
}

const std::vector<std::pair<std::string, int>>* EnumCatalogue::Find(const std::string& name) {
  RegisterKernelEnumerations();
  auto it = Catalogue().find(name);
  return it == Catalogue().end() ? nullptr : &it->second;
}

EnumList::EnumList(const std::string& typeName) : TypeName(typeName) { Reload(typeName); }

// A count of zero or less gives an empty list that still counts as found.
EnumList::EnumList(const std::string& prefix, int count) : TypeName(prefix), Found(true) {
  Values.emplace();
  for (int i = 0; i < count; ++i) {
    Names.push_back(prefix + std::to_string(i));
    Values->push_back(i);
  }
}

void EnumList::Fill(const std::vector<std::pair<std::string, int>>& members) {
  Found = true;
  Names.clear();
  Values.emplace();
  for (auto& [n, v] : members) {
    Names.push_back(n);
    Values->push_back(v);
  }
}

// An unknown name leaves the lists and Found as they were; TypeName does not change in either
// case.
void EnumList::Reload(const std::string& typeName) {
  if (auto* members = EnumCatalogue::Find(typeName)) Fill(*members);
}

std::string EnumList::GetName(int value) const {
  if (!Values) return "ErrNotFound_" + TypeName;
  // Names and Values share positions, so the index of the value is the index of its label.
  for (size_t i = 0; i < Values->size(); ++i)
    if ((*Values)[i] == value) return Names[i];
  return "ErrNotFound";
}

std::string EnumList::GetName(const std::string& enumTypeName, int value) {
  EnumList l(enumTypeName);
  return l.Found ? l.GetName(value) : "not found";
}

bool EnumList::IsNotValid() const { return Values && SdkExtenstions::HasDuplicate(*Values); }

}  // namespace oj
