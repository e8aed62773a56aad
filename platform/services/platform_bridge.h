#pragma once
// The phone platform's class bridge, as far as this build has one. On a phone the developer
// tools look platform classes up by name, read their static fields and call their static
// methods; here a fixed table of read-only probes answers instead. Only names in the table
// answer: a name that comes from outside text can pick an entry of the table, never code to load
// or run. The table holds what this build really has (BuildBridge below); tests build their own.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace oj::platform {

struct BridgeObject;

// One value that crosses the bridge: null, an object, a text, a boolean or an integer.
struct BridgeValue {
  enum class Kind { Null, Object, Text, Bool, Int };
  Kind kind = Kind::Null;
  std::string text;
  bool flag = false;
  long long number = 0;
  std::shared_ptr<const BridgeObject> object;

  static BridgeValue Null() { return {}; }
  static BridgeValue Text(std::string t) { return {Kind::Text, std::move(t), false, 0, nullptr}; }
  static BridgeValue Bool(bool b) { return {Kind::Bool, {}, b, 0, nullptr}; }
  static BridgeValue Int(long long n) { return {Kind::Int, {}, false, n, nullptr}; }
  static BridgeValue Object(std::shared_ptr<const BridgeObject> o);
  bool isNull() const { return kind == Kind::Null; }
};

// A probe: answers from its arguments and changes nothing.
using BridgeMethod = std::function<BridgeValue(const std::vector<BridgeValue>& args)>;

// An object handed out by a probe, with the methods that may be called on it.
struct BridgeObject {
  std::string className;
  std::map<std::string, BridgeMethod> methods;
};

// A platform class: its static fields and static methods.
struct BridgeClass {
  std::map<std::string, BridgeValue> fields;
  std::map<std::string, BridgeMethod> methods;
};

class PlatformBridge {
 public:
  PlatformBridge() = default;
  explicit PlatformBridge(std::map<std::string, BridgeClass> table) : table_(std::move(table)) {}

  // The bridge the process uses: the build's own table until another is installed.
  static PlatformBridge& Current();
  static void Install(std::unique_ptr<PlatformBridge> bridge);

  void AddClass(const std::string& name, BridgeClass entry) { table_[name] = std::move(entry); }
  // The current activity (the app's window on a phone); none on this build unless a table says so.
  void SetActivity(std::optional<BridgeValue> activity) { activity_ = std::move(activity); }
  const std::optional<BridgeValue>& activity() const { return activity_; }

  bool HasClass(const std::string& name) const { return table_.count(name) != 0; }
  // A static field; none when the class or the field is not in the table.
  std::optional<BridgeValue> StaticField(const std::string& className, const std::string& field) const;
  // A static method's answer; none when the class or the method is not in the table.
  std::optional<BridgeValue> CallStatic(const std::string& className, const std::string& method,
                                        const std::vector<BridgeValue>& args = {}) const;
  // A method of an object that a probe handed out; none when the object has no such method.
  static std::optional<BridgeValue> Call(const BridgeValue& object, const std::string& method,
                                         const std::vector<BridgeValue>& args = {});

 private:
  std::map<std::string, BridgeClass> table_;
  std::optional<BridgeValue> activity_;
};

// What this build has: the analytics platform under its phone name, with the project id that
// services.json names ("firebaseProjectId"; a null answer when unset), and the local stand-ins
// under their own names, each reporting whether it is switched on. Nothing else answers.
std::unique_ptr<PlatformBridge> BuildBridge();

}  // namespace oj::platform
