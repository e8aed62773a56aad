/*
 * Checks that the libraries an app needs are present, by asking the platform bridge about classes,
 * static fields and methods, and reports a row for each library. Validate starts a coroutine that
 * first compares the app's analytics project id with the one registered for it, then fetches the
 * required-library list, parses it and walks it recursively. Results travel through Task handles
 * whose copies share one outcome, so a path that neither finished nor failed its task would leave
 * the awaiting coroutine suspended. The parsed list is kept in requiredData_ for later runs.
 * Signature digests are a separate query.
 */
#include "diagnostics/vessa_sdk_inspector.h"

#include "diagnostics/coroutine_runner.h"
#include "engine/core/log.h"
#include "kernel/network.h"
#include "kernel/service_settings.h"
#include "kernel/url_query.h"
#include "platform/device/device_info.h"
#include "platform/storage/digest.h"

namespace oj::VessaSdk {

namespace {

using platform::BridgeValue;
using platform::PlatformBridge;
using Json = nlohmann::json;

// Reads a host setting without its trailing slashes, so that a path starting with "/" can be
// appended: "host//" becomes "host". A setting made only of slashes becomes empty, which the
// callers treat as not set.
std::string Host(const char* key) {
  std::string host = ServiceSettings::Text(key);
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

std::vector<std::string> Texts(const Json& j, const char* key) {
  std::vector<std::string> out;
  // A key that is absent or null means an empty list. The contains test must come first, since []
  // on a const Json requires the key to exist. An element that is not text throws, and RunValidate
  // catches it.
  if (!j.contains(key) || j[key].is_null()) return out;
  for (const Json& e : j.at(key)) out.push_back(e.get<std::string>());
  return out;
}

// Builds one library entry, its nested dependencies included, by calling itself for each element
// of deps. Parts left out keep their defaults, while a value of the wrong type throws and so
// rejects the whole list.
LibRequiredData ParseLib(const Json& j) {
  LibRequiredData lib;
  if (!j.is_object()) throw Json::type_error::create(302, "a library is not an object", &j);
  if (j.contains("name") && !j["name"].is_null()) lib.name = j["name"].get<std::string>();
  lib.classesName = Texts(j, "classesName");
  lib.classesNameXOR = Texts(j, "classesNameXOR");
  if (j.contains("classes") && !j["classes"].is_null())
    for (const Json& c : j["classes"]) {
      ClassRequireData cls;
      if (c.contains("name") && !c["name"].is_null()) cls.name = c["name"].get<std::string>();
      if (c.contains("fields")) cls.fields = c["fields"];
      if (c.contains("methods") && !c["methods"].is_null())
        for (const Json& m : c["methods"]) {
          ClassMethodRequireData method;
          if (m.contains("name") && !m["name"].is_null()) method.name = m["name"].get<std::string>();
          if (m.contains("requireContext")) method.requireContext = m["requireContext"].get<bool>();
          if (m.contains("isBool")) method.isBool = m["isBool"].get<bool>();
          cls.methods.push_back(method);
        }
      lib.classes.push_back(std::move(cls));
    }
  if (j.contains("deps") && !j["deps"].is_null())
    for (const Json& d : j["deps"]) lib.deps.push_back(ParseLib(d));
  return lib;
}

std::string TextOf(const BridgeValue& v) {
  switch (v.kind) {
    case BridgeValue::Kind::Null:
      return "null";
    case BridgeValue::Kind::Object:
      return v.object ? v.object->className : "object";
    case BridgeValue::Kind::Text:
      return v.text;
    case BridgeValue::Kind::Bool:
      return v.flag ? "True" : "False";
    case BridgeValue::Kind::Int:
      return std::to_string(v.number);
  }
  return {};
}

// A static object field that must exist and not be null.
bool ObjectFieldPresent(const std::string& cls, const std::string& field) {
  // A field the bridge cannot find and a null one both count as missing. The last word logged is
  // that missing flag, so True in the log goes with a false return.
  auto v = PlatformBridge::Current().StaticField(cls, field);
  bool missing = !v || v->isNull();
  VessaSdkInspector::LogInfo("IsClassesExistedFields: " + cls + " , " + field + " , " + (missing ? "True" : "False"));
  return !missing;
}

}  // namespace

// Throws on text that is not valid JSON or not an array; RunValidate turns the exception into a
// failed task.
std::vector<LibRequiredData> ParseRequiredData(const std::string& text) {
  Json j = Json::parse(text);
  if (!j.is_array()) throw Json::type_error::create(302, "the required-library list is not an array", &j);
  std::vector<LibRequiredData> out;
  for (const Json& e : j) out.push_back(ParseLib(e));
  return out;
}

VessaSdkInspector& VessaSdkInspector::GetInstance() {
  // The lock covers both the test and the creation, so two threads making the first call cannot
  // create two inspectors.
  std::lock_guard<std::mutex> hold(_sLock);
  if (!_sInstance) _sInstance = new VessaSdkInspector();  // lives for the process
  return *_sInstance;
}

void VessaSdkInspector::LogInfo(const std::string& message) { Log("VessaSdkInspector: " + message); }

Task<Rows> VessaSdkInspector::Validate() {
  Task<Rows> task;
  CoroutineRunner::Instance().Run(RunValidate(task));
  return task;
}

Routine VessaSdkInspector::RunValidate(Task<Rows> task) {
  Rows rows;
  Task<LibRequiredDataValidateResult> firebase = GetFirebaseOptions();
  co_await firebase;
  rows.push_back(firebase.value());
  // The list is requested until one has been parsed, then reused. A missing list leaves
  // requiredData_ unset, so the run ends with the project row alone and the next run asks again.
  if (!requiredData_) {
    Task<std::optional<std::string>> list = GetRequiredData();
    co_await list;
    if (list.value()) {
      try {
        requiredData_ = ParseRequiredData(*list.value());
      } catch (const std::exception& e) {
        // Fails with the rows gathered so far; requiredData_ stays unset because the assignment
        // happens only after a full parse.
        task.Fail(e.what(), rows);
        co_return;
      }
    }
  }
  if (requiredData_)
    for (const LibRequiredData& lib : *requiredData_) rows.push_back(validateRequireLib(lib));
  task.Finish(std::move(rows));
}

void VessaSdkInspector::LogValidate() {
  Task<Rows> task = Validate();
  // The coroutine is a static function taking the task by value: the copy lives in the coroutine
  // frame, whereas a lambda's captures would end with the lambda object when LogValidate returns.
  struct Logger {
    static Routine Run(Task<Rows> t) {
      co_await t;
      for (const auto& row : t.value()) ShowLogValidate(row);
    }
  };
  CoroutineRunner::Instance().Run(Logger::Run(task));
}

void VessaSdkInspector::ShowLogValidate(const LibRequiredDataValidateResult& result) {
  LogInfo("ShowLogValidate " + result.Name + ": " + (result.IsValid ? "True" : "False"));
  for (const auto& d : result.deps) ShowLogValidate(d);
}

Task<LibRequiredDataValidateResult> VessaSdkInspector::GetFirebaseOptions() {
  Task<LibRequiredDataValidateResult> task;
  CoroutineRunner::Instance().Run(RunFirebaseOptions(task));
  return task;
}

Routine VessaSdkInspector::RunFirebaseOptions(Task<LibRequiredDataValidateResult> task) {
  LibRequiredDataValidateResult row{kFirebaseRow, false, {}};
  std::optional<std::string> projectId;
  auto app = PlatformBridge::Current().CallStatic("com.google.firebase.FirebaseApp", "getInstance");
  // Each step runs only when the one before gave a value, so id is empty if any link of the chain
  // fails.
  auto options = app ? PlatformBridge::Call(*app, "getOptions") : std::nullopt;
  auto id = options ? PlatformBridge::Call(*options, "getProjectId") : std::nullopt;
  if (!app || app->isNull()) {
    LogInfo("GetFirebaseOptions err: the analytics platform's app is not present");
  } else if (!id || id->kind != BridgeValue::Kind::Text || id->text.empty()) {
    LogInfo("GetFirebaseOptions err: the app has no analytics project id");
  } else {
    projectId = id->text;
    LogInfo("GetFirebaseOptions projectId : " + *projectId);
  }
  Task<std::optional<std::string>> registered = GetGCPProjectOfApp();
  co_await registered;
  // Only two real ids can match: a missing answer never equals an unset project.
  row.IsValid = projectId && registered.value() && *registered.value() == *projectId;
  task.Finish(std::move(row));
}

Task<std::optional<std::string>> VessaSdkInspector::GetGCPProjectOfApp() {
  Task<std::optional<std::string>> task;
  std::string host = Host("inspectorProjectIdUrl");
  if (host.empty()) {
    LogInfo("GetGCPProjectOfApp Get Error: no project-id service is set (inspectorProjectIdUrl)");
    task.Finish(std::nullopt);
    return task;
  }
  std::string appId = ServiceSettings::Text("appId", platform::kAppIdentifier);
  std::string url = WithQuery(host + kProjectIdPath, {{"app_id", appId}});
  LogInfo("GetGCPProjectOfApp url: " + url);
  RunGet(url, task, true);
  return task;
}

Task<std::optional<std::string>> VessaSdkInspector::GetRequiredData() {
  Task<std::optional<std::string>> task;
  std::string host = Host("inspectorStorageUrl");
  std::string bucket = ServiceSettings::Text("inspectorBucket");
  if (host.empty() || bucket.empty()) {
    // Nothing was asked of any host, so this is a setting left out, not a failed request.
    LogWarning("VessaSdkInspector: no required-library store is set (inspectorStorageUrl, inspectorBucket)");
    task.Finish(std::nullopt);
    return task;
  }
  // The object's path is one segment of the address: each "/" is written as %2F.
  std::string url = host + "/v0/b/" + PercentEncode(bucket) + "/o/" + PercentEncode(kLibraryObject) + "?alt=media";
  RunGet(url, task, false);
  return task;
}

// The projectId flag picks the log wording and, in Answered, the treatment of the body: true reads
// a JSON answer, false passes the text on unchanged. Failures finish the task with no value
// instead of failing it, so the awaiting coroutine carries on.
void VessaSdkInspector::RunGet(const std::string& url, Task<std::optional<std::string>> task, bool projectId) {
  platform::HttpClient* http = Network::Http();
  if (!http) {
    if (projectId)
      LogInfo("GetGCPProjectOfApp Get Error: this build has no HTTP client");
    else
      LogError("Error: this build has no HTTP client");
    task.Finish(std::nullopt);
    return;
  }
  platform::HttpRequest request;
  request.url = url;
  // The answer arrives in a later frame's poll of the shared client, on the main thread.
  http->Get(request, [task, projectId](const platform::HttpResponse& r) mutable { Answered(r, task, projectId); });
}

void VessaSdkInspector::Answered(const platform::HttpResponse& r, Task<std::optional<std::string>> task,
                                 bool projectId) {
  if (!r.ok) {
    std::string error = r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error;
    if (projectId)
      LogInfo("GetGCPProjectOfApp Get Error: " + error);
    else
      LogError("Error: " + error);
    task.Finish(std::nullopt);
    return;
  }
  if (!projectId) {
    task.Finish(r.body);
    return;
  }
  try {
    Json j = Json::parse(r.body);
    if (!j.is_object() || !j.contains("gcloud_proj_id") || !j["gcloud_proj_id"].is_string())
      throw Json::type_error::create(302, "the answer has no text gcloud_proj_id", &j);
    std::string id = j["gcloud_proj_id"].get<std::string>();
    // An empty id counts as no id, so it cannot match in RunFirebaseOptions.
    task.Finish(id.empty() ? std::nullopt : std::optional<std::string>(id));
  } catch (const std::exception& e) {
    LogInfo(std::string("GetGCPProjectOfApp err: ") + e.what());
    task.Finish(std::nullopt);
  }
}

// Judges a library by its classes with fields and methods if it lists any, otherwise by class
// names alone; one that lists neither stays invalid. Dependencies get rows of their own and do not
// affect the parent's IsValid.
LibRequiredDataValidateResult VessaSdkInspector::validateRequireLib(const LibRequiredData& lib) {
  LibRequiredDataValidateResult row{lib.name, false, {}};
  if (!lib.classes.empty()) {
    row.IsValid = IsClassesExistedFields(lib.classes);
  } else if (!lib.classesName.empty()) {
    // With two groups, exactly one must be complete: the first whole and the second not gives
    // true, both whole or neither whole gives false.
    if (!lib.classesNameXOR.empty())
      row.IsValid = IsClassesNameExisted(lib.classesName) != IsClassesNameExisted(lib.classesNameXOR);
    else
      row.IsValid = IsClassesNameExisted(lib.classesName);
  }
  for (const LibRequiredData& d : lib.deps) row.deps.push_back(validateRequireLib(d));
  return row;
}

bool VessaSdkInspector::IsClassesNameExisted(const std::vector<std::string>& classesName) {
  for (const std::string& name : classesName)
    if (!PlatformBridge::Current().HasClass(name)) return false;
  return true;
}

// Stops at the first class, field or method that fails, so later ones are neither checked nor
// logged. A standard exception raised while checking counts as a failed check and does not reach
// the caller.
bool VessaSdkInspector::IsClassesExistedFields(const std::vector<ClassRequireData>& classes) {
  PlatformBridge& bridge = PlatformBridge::Current();
  for (const ClassRequireData& cls : classes) {
    try {
      LogInfo("IsClassesExistedFields: " + cls.name + " , " + (cls.fields.is_null() ? "[]" : cls.fields.dump()));
      if (!bridge.HasClass(cls.name)) return false;
      if (cls.fields.is_array())
        for (const Json& entry : cls.fields) {
          if (entry.is_string()) {
            if (!ObjectFieldPresent(cls.name, entry.get<std::string>())) return false;
            continue;
          }
          // On an entry that is neither text nor an object, value throws, and the catch below
          // makes the library invalid.
          std::string name = entry.value("name", std::string());
          std::string type = entry.value("type", std::string());
          LogInfo("IsClassesExistedFields: " + cls.name + ", name: " + name + ", type: " + type);
          if (type.empty() || (type != "string" && type != "bool" && type != "int")) {
            if (!ObjectFieldPresent(cls.name, name)) return false;
            continue;
          }
          auto v = bridge.StaticField(cls.name, name);
          // A typed field must hold a value that is set, not merely exist: empty text, false and 0
          // are refused, so an int field holding 5 passes and one holding 0 does not.
          bool ok = v && ((type == "string" && v->kind == BridgeValue::Kind::Text && !v->text.empty()) ||
                          (type == "bool" && v->kind == BridgeValue::Kind::Bool && v->flag) ||
                          (type == "int" && v->kind == BridgeValue::Kind::Int && v->number != 0));
          if (!ok) return false;
        }
      for (const ClassMethodRequireData& m : cls.methods) {
        std::string head = "IsClassesExistedMethods: " + cls.name + " , " + m.name + " , " +
                           (m.requireContext ? "True" : "False") + " , ";
        LogInfo(head + (m.isBool ? "True" : "False"));
        std::vector<BridgeValue> args;
        // With no current activity a null argument is passed instead, so the method gets one
        // argument either way.
        if (m.requireContext) args.push_back(getAndroidContext().value_or(BridgeValue::Null()));
        // The method is really called, not just looked up. An empty optional is read as no such
        // method, while a null answer goes on to the test below.
        auto answer = bridge.CallStatic(cls.name, m.name, args);
        if (!answer) {
          LogInfo("IsClassesExistedMethods err: " + cls.name + " has no method " + m.name);
          return false;
        }
        // A bool method must answer true; for the others anything but null will do, so an int
        // answer of 0 passes.
        bool ok = m.isBool ? answer->kind == BridgeValue::Kind::Bool && answer->flag : !answer->isNull();
        LogInfo(head + TextOf(*answer));
        if (!ok) return false;
      }
    } catch (const std::exception& e) {
      LogInfo(std::string("IsClassesExistedMethods err: ") + e.what());
      return false;
    }
  }
  return true;
}

std::optional<BridgeValue> VessaSdkInspector::getAndroidContext() { return PlatformBridge::Current().activity(); }

int VessaSdkInspector::GetAndroidApiLevel() {
  auto v = PlatformBridge::Current().StaticField("android.os.Build$VERSION", "SDK_INT");
  return v && v->kind == BridgeValue::Kind::Int ? static_cast<int>(v->number) : 0;
}

// Returns SHA-1 and SHA-256 digests for each signer of the running app's own package. A failed
// step is logged and ends the query; until the first signer has been hashed the result is then
// empty.
std::vector<SignatureInfo> VessaSdkInspector::GetSignatureInfos() {
  constexpr long long kSigningCertificates = 0x8000000;  // the package-info flag for signing certificates
  constexpr long long kSignatures = 64;                  // the older flag
  constexpr int kNewSigningApi = 32;                     // above this API level the signing info is used
  std::vector<SignatureInfo> out;
  auto fail = [&](const std::string& why) {
    LogInfo("GetSignatures error: " + why);
    return out;
  };
  auto context = getAndroidContext();
  if (!context || context->isNull()) return fail("no current activity");
  auto manager = PlatformBridge::Call(*context, "getPackageManager");
  auto package = PlatformBridge::Call(*context, "getPackageName");
  if (!manager || !package) return fail("no package manager");
  std::vector<BridgeValue> signers;
  // Level 33 and up takes the flags object and the signing info; level 32 and below, or the 0 of
  // an unknown level, uses the plain flag number and the signatures list.
  if (GetAndroidApiLevel() > kNewSigningApi) {
    auto flags = PlatformBridge::Current().CallStatic("android.content.pm.PackageManager$PackageInfoFlags", "of",
                                                      {BridgeValue::Int(kSigningCertificates)});
    auto info = flags ? PlatformBridge::Call(*manager, "getPackageInfo", {*package, *flags}) : std::nullopt;
    auto signing = info ? PlatformBridge::Call(*info, "signingInfo") : std::nullopt;
    auto list = signing ? PlatformBridge::Call(*signing, "getApkContentsSigners") : std::nullopt;
    if (!list) return fail("no signing info");
    // The list's length is not asked for: the loop ends at the first index whose element is
    // missing or null.
    for (int i = 0;; ++i) {
      auto s = PlatformBridge::Call(*list, "get", {BridgeValue::Int(i)});
      if (!s || s->isNull()) break;
      signers.push_back(*s);
    }
  } else {
    auto info = PlatformBridge::Call(*manager, "getPackageInfo", {*package, BridgeValue::Int(kSignatures)});
    auto list = info ? PlatformBridge::Call(*info, "signatures") : std::nullopt;
    if (!list) return fail("no signatures");
    for (int i = 0;; ++i) {
      auto s = PlatformBridge::Call(*list, "get", {BridgeValue::Int(i)});
      if (!s || s->isNull()) break;
      signers.push_back(*s);
    }
  }
  for (const BridgeValue& s : signers) {
    auto bytes = PlatformBridge::Call(s, "toByteArray");
    // The bridge has to deliver the byte array as text, and the digests are taken over that text.
    // On failure, digests already made for earlier signers are still returned.
    if (!bytes || bytes->kind != BridgeValue::Kind::Text) return fail("a signer without bytes");
    out.push_back({ComputeSHA1Hash(bytes->text), ComputeSHA256Hash(bytes->text)});
  }
  return out;
}

std::string VessaSdkInspector::ComputeSHA1Hash(const std::string& data) {
  return platform::DigestHex(platform::DigestKind::Sha1, data, ":");
}

std::string VessaSdkInspector::ComputeSHA256Hash(const std::string& data) {
  return platform::DigestHex(platform::DigestKind::Sha256, data, ":");
}

}  // namespace oj::VessaSdk
