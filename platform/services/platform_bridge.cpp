/*
 * Resolves class, field and method names against a table held by one process-wide bridge, which is
 * built on first use. A static method can hand out an object, and that object's methods are then
 * called directly, without going back to the table. A name that is not found gives an empty
 * optional, which is distinct from a found entry whose answer is a Null value.
 */
#include "platform/services/platform_bridge.h"

#include "platform/services/sdks.h"

namespace oj::platform {

namespace {
// The slot is created on the first call, so it is usable even from a static initializer in another
// source file.
std::unique_ptr<PlatformBridge>& Installed() {
  static std::unique_ptr<PlatformBridge> bridge;
  return bridge;
}
}  // namespace

BridgeValue BridgeValue::Object(std::shared_ptr<const BridgeObject> o) {
  BridgeValue v;
  // A null pointer turns into a Null value, so a value made here with kind Object always carries
  // an object.
  if (!o) return v;
  v.kind = Kind::Object;
  v.object = std::move(o);
  return v;
}

PlatformBridge& PlatformBridge::Current() {
  auto& bridge = Installed();
  // An empty slot is also what Install(nullptr) leaves behind, so the build's own table comes back
  // on the next call.
  if (!bridge) bridge = BuildBridge();
  return *bridge;
}

// The previous bridge is destroyed here, so a reference kept from Current() must not be used
// afterwards.
void PlatformBridge::Install(std::unique_ptr<PlatformBridge> bridge) { Installed() = std::move(bridge); }

std::optional<BridgeValue> PlatformBridge::StaticField(const std::string& className, const std::string& field) const {
  auto c = table_.find(className);
  if (c == table_.end()) return std::nullopt;
  auto f = c->second.fields.find(field);
  if (f == c->second.fields.end()) return std::nullopt;
  return f->second;
}

std::optional<BridgeValue> PlatformBridge::CallStatic(const std::string& className, const std::string& method,
                                                      const std::vector<BridgeValue>& args) const {
  auto c = table_.find(className);
  if (c == table_.end()) return std::nullopt;
  auto m = c->second.methods.find(method);
  // An entry holding an empty std::function counts as absent; calling it would throw
  // std::bad_function_call.
  if (m == c->second.methods.end() || !m->second) return std::nullopt;
  return m->second(args);
}

std::optional<BridgeValue> PlatformBridge::Call(const BridgeValue& object, const std::string& method,
                                                const std::vector<BridgeValue>& args) {
  // Object() never makes this kind with a null pointer, but the fields are public and a caller
  // can, so both are checked.
  if (object.kind != BridgeValue::Kind::Object || !object.object) return std::nullopt;
  auto m = object.object->methods.find(method);
  if (m == object.object->methods.end() || !m->second) return std::nullopt;
  return m->second(args);
}

std::unique_ptr<PlatformBridge> BuildBridge() {
  auto bridge = std::make_unique<PlatformBridge>();

  // The analytics platform's app object. Its project id is read when asked, so a changed
  // services.json is seen; unset gives null, never an empty id.
  auto options = std::make_shared<BridgeObject>();
  options->className = "com.google.firebase.FirebaseOptions";
  options->methods["getProjectId"] = [](const std::vector<BridgeValue>&) {
    std::string id = Sdks::Setting("firebaseProjectId");
    return id.empty() ? BridgeValue::Null() : BridgeValue::Text(id);
  };
  // The probes nest as getInstance, getOptions, getProjectId. Each lambda captures a shared_ptr to
  // the object it returns, so the objects live as long as the table entry or any value handed out
  // from it.
  auto app = std::make_shared<BridgeObject>();
  app->className = "com.google.firebase.FirebaseApp";
  app->methods["getOptions"] = [options](const std::vector<BridgeValue>&) { return BridgeValue::Object(options); };
  BridgeClass firebase;
  firebase.methods["getInstance"] = [app](const std::vector<BridgeValue>&) { return BridgeValue::Object(app); };
  bridge->AddClass("com.google.firebase.FirebaseApp", std::move(firebase));

  // The local stand-ins, under their own names: present, and nothing more.
  for (const char* name : {"oj.services.LocalMediation", "oj.services.LocalAnalytics", "oj.services.LocalCrashReports",
                           "oj.services.LocalInstallations", "oj.services.LocalMessaging",
                           "oj.services.LocalAttribution", "oj.services.LocalSocialLogin"}) {
    BridgeClass standIn;
    standIn.fields["STAND_IN"] = BridgeValue::Bool(true);
    standIn.methods["isAvailable"] = [](const std::vector<BridgeValue>&) { return BridgeValue::Bool(true); };
    bridge->AddClass(name, std::move(standIn));
  }
  return bridge;
}

}  // namespace oj::platform
