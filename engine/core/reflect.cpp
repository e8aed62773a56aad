/*
 * Keeps the table of described types by name, searches a type's fields and methods along its chain
 * of bases, and turns content nodes into plain values. CallByName does not need the table: it
 * starts from the object's own Meta() and runs the method found there. The parsers and the codecs
 * built on them share one way to fail, throwing ContentError through ThrowBadValue, so they return
 * only when the whole node made sense.
 */
#include "engine/core/reflect.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

namespace oj {

namespace {
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
  // A local static is built on first use, so types that register while other source files are
  // still being initialised find the map ready, whatever the order.
  static std::map<std::string, const TypeInfo*, std::less<>> r;
  return r;
}
}  // namespace

// Only the address is kept, so info must outlive the table. A second type with the same name
// replaces the first.
void types::Register(const TypeInfo& info) { Registry()[info.name] = &info; }

const TypeInfo* types::Find(std::string_view name) {
  auto& r = Registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> types::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [n, t] : Registry()) out.push_back(t);
  return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  // The nearest type is searched first, so a field of a derived type hides one of the same name in
  // a base.
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& m : t->methods)
      if (m.name == method) return &m;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
  std::vector<const FieldInfo*> out;
  // The chain was gathered from this type upwards; walking it backwards puts the bases first.
  std::for_each(chain.rbegin(), chain.rend(), [&out](const TypeInfo* t) {
    for (const auto& f : t->fields) out.push_back(&f);
  });
  return out;
}

bool CallByName(Reflected& target, std::string_view method, const CallArg& arg) {
  const MethodInfo* m = target.Meta().FindMethod(method);
  if (!m) return false;
  m->call(target, arg);
  return true;
}

void ThrowBadValue(const DataNode& at, const char* expected) {
  std::string got = at.IsScalar()     ? "'" + at.scalar + "'"
                    : at.IsMap()      ? "a map"
                    : at.IsSequence() ? "a list"
                                      : "nothing";
  throw ContentError(at, std::string("expected ") + expected + ", got " + got);
}

float ParseFloat(const DataNode& n) {
  if (!n.IsScalar()) ThrowBadValue(n, "a number");
  const char* s = n.scalar.c_str();
  char* end = nullptr;
  errno = 0;
  float v = std::strtof(s, &end);
  // NaN and the infinities parse, but no field means them: a typo'd "nan" or "1e99" is refused.
  if (end == s || *end || errno == ERANGE || !std::isfinite(v)) ThrowBadValue(n, "a number");
  return v;
}

int ParseInt(const DataNode& n) {
  if (!n.IsScalar()) ThrowBadValue(n, "a whole number");
  const char* s = n.scalar.c_str();
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s, &end, 10);
  // Where long has 32 bits, strtol reports overflow through ERANGE; where it is wider, the two
  // bounds refuse values such as 3000000000.
  if (end == s || *end || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) ThrowBadValue(n, "a whole number");
  return static_cast<int>(v);
}

bool ParseBool(const DataNode& n) {
  if (n.IsScalar()) {
    if (n.scalar == "true" || n.scalar == "yes" || n.scalar == "on") return true;
    if (n.scalar == "false" || n.scalar == "no" || n.scalar == "off") return false;
  }
  ThrowBadValue(n, "true or false");
}

void Codec<Vec2>::Load(Vec2& f, const DataNode& n, LoadContext&) {
  if (n.IsScalar()) {  // a single number sets both
    float v = ParseFloat(n);
    f = {v, v};
    return;
  }
  if (!n.IsSequence() || n.items.size() != 2) ThrowBadValue(n, "[x, y]");
  // Both numbers are parsed before the assignment, so a bad one leaves the field as it was.
  f = {ParseFloat(n.items[0]), ParseFloat(n.items[1])};
}

void Codec<Vec3>::Load(Vec3& f, const DataNode& n, LoadContext&) {
  if (!n.IsSequence() || (n.items.size() != 2 && n.items.size() != 3)) ThrowBadValue(n, "[x, y] or [x, y, z]");
  f = {ParseFloat(n.items[0]), ParseFloat(n.items[1]), n.items.size() == 3 ? ParseFloat(n.items[2]) : 0.0f};
}

void Codec<Color>::Load(Color& f, const DataNode& n, LoadContext&) {
  if (n.IsScalar()) {
    if (!ParseColor(n.scalar.c_str(), &f)) ThrowBadValue(n, "a colour such as '#ffcc88'");
    return;
  }
  if (!n.IsSequence() || (n.items.size() != 3 && n.items.size() != 4)) ThrowBadValue(n, "a colour");
  f = {ParseFloat(n.items[0]), ParseFloat(n.items[1]), ParseFloat(n.items[2]),
       n.items.size() == 4 ? ParseFloat(n.items[3]) : 1.0f};
}

// The names "A", "B = 5", "C" give A 0, B 5 and C 6: an explicit value moves the counter, as in a
// C++ enum. The array must end with a null pointer.
std::vector<std::pair<std::string, int>> ParseEnumNames(const char* const* raw) {
  std::vector<std::pair<std::string, int>> out;
  int next = 0;
  for (; *raw; ++raw) {
    std::string s = *raw;
    size_t eq = s.find('=');
    std::string name = s.substr(0, eq);
    auto trim = [](std::string& t) {
      t.erase(0, t.find_first_not_of(" \t"));
      t.erase(t.find_last_not_of(" \t") + 1);
    };
    trim(name);
    if (eq != std::string::npos) {
      std::string v = s.substr(eq + 1);
      trim(v);
      next = std::atoi(v.c_str());
    }
    out.emplace_back(name, next++);
  }
  return out;
}

}  // namespace oj
