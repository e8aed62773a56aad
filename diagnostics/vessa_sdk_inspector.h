#pragma once
// The SDK inspector: checks on the device whether the app carries the platform libraries that
// the publisher layer expects and whether its analytics project is the one registered for the
// app at the publisher. It fetches the list of required libraries, probes each library through
// the platform bridge (platform/services/platform_bridge.h: only the names of the bridge's fixed
// table answer, so a downloaded name can never choose code to load or run), asks the publisher's
// project-id service which cloud project belongs to the app and compares it with the analytics
// project the app was built with. The results are a tree of named pass/fail rows, shown by
// ShowInfo in a panel built at run time. Nothing here changes what the app does.
//
// Hosts come from services.json (docs/services.md): "inspectorProjectIdUrl" and
// "inspectorStorageUrl" with "inspectorBucket". Unset hosts fail their rows; no request is made.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "diagnostics/inspector_task.h"
#include "engine/core/routine.h"
#include "platform/net/http_client.h"
#include "platform/services/platform_bridge.h"

namespace oj {
class GameObject;
class Text;
}  // namespace oj

namespace oj::VessaSdk {

struct ClassMethodRequireData {
  std::string name;             // a static method
  bool requireContext = false;  // it takes the current activity as its only argument
  bool isBool = false;          // it answers a boolean that must be true; else an object that must not be null
};

struct ClassFieldRequireData {
  std::string name;
  std::string type;
};

struct ClassRequireData {
  std::string name;       // fully qualified platform class name
  nlohmann::json fields;  // each a text (a static field) or {name, type}
  std::vector<ClassMethodRequireData> methods;
};

struct LibRequiredData {
  std::string name;
  std::vector<std::string> classesName;
  std::vector<std::string> classesNameXOR;
  std::vector<ClassRequireData> classes;
  std::vector<LibRequiredData> deps;
};

struct LibRequiredDataValidateResult {
  std::string Name;
  bool IsValid = false;
  std::vector<LibRequiredDataValidateResult> deps;
};

struct SignatureInfo {
  std::string sha1;
  std::string sha256;
};

using Rows = std::vector<LibRequiredDataValidateResult>;

class VessaSdkInspector {
 public:
  static constexpr const char* kFirebaseRow = "Firebase Google Service";
  static constexpr const char* kProjectIdPath = "/public/gcp/project_id";
  static constexpr const char* kLibraryObject = "public/vessa-sdk-inspector/3rdparty_required_libs_v2.json";

  // The one inspector of the process, made on the first call.
  static VessaSdkInspector& GetInstance();

  // The result rows: the analytics-project row, then one per required library. A list that is
  // not a JSON array of libraries fails the task, keeping the rows made before.
  Task<Rows> Validate();
  // Validates, then writes every row to the console.
  void LogValidate();
  static void ShowLogValidate(const LibRequiredDataValidateResult& result);
  Task<LibRequiredDataValidateResult> GetFirebaseOptions();
  // The cloud project registered for the app; none on any failure.
  Task<std::optional<std::string>> GetGCPProjectOfApp();
  // The required-library list's text; none on any failure.
  Task<std::optional<std::string>> GetRequiredData();

  LibRequiredDataValidateResult validateRequireLib(const LibRequiredData& lib);
  bool IsClassesExistedFields(const std::vector<ClassRequireData>& classes);
  bool IsClassesNameExisted(const std::vector<std::string>& classesName);
  std::optional<platform::BridgeValue> getAndroidContext();
  int GetAndroidApiLevel();
  std::vector<SignatureInfo> GetSignatureInfos();
  static std::string ComputeSHA1Hash(const std::string& data);
  static std::string ComputeSHA256Hash(const std::string& data);
  static void LogInfo(const std::string& message);

  // The result panel (inspector_panel.cpp).
  void ShowInfo();
  class LoadingIndicatorWithoutComponent* ShowLoadingIndicator();
  void HideLoadingIndicator(LoadingIndicatorWithoutComponent* loading);
  int CreateItem(GameObject& contentGO, const LibRequiredDataValidateResult& result, float alignLeft, float alignTop,
                 float itemHeight, int index, int depth);
  void CreateCloseButton(GameObject& parent);
  // Gives a text the panel's font.
  static void AssignFont(Text& text);
  // Builds the panel from finished rows; returns its canvas object.
  GameObject& BuildPanel(const Rows& rows);

  // The parsed list, kept once a download succeeded.
  const std::optional<std::vector<LibRequiredData>>& requiredData() const { return requiredData_; }
  // Forgets the kept list (tests).
  void ResetForTests() { requiredData_.reset(); }

 private:
  VessaSdkInspector() = default;
  Routine RunValidate(Task<Rows> task);
  Routine RunFirebaseOptions(Task<LibRequiredDataValidateResult> task);
  static void RunGet(const std::string& url, Task<std::optional<std::string>> task, bool projectId);
  static void Answered(const platform::HttpResponse& r, Task<std::optional<std::string>> task, bool projectId);
  static Routine ShowWhenDone(Task<Rows> task, std::shared_ptr<LoadingIndicatorWithoutComponent> loading);

  static inline VessaSdkInspector* _sInstance = nullptr;
  static inline std::mutex _sLock;
  std::optional<std::vector<LibRequiredData>> requiredData_;
};

// Reads the required-library list; throws nlohmann::json::exception when it is not one.
std::vector<LibRequiredData> ParseRequiredData(const std::string& text);

}  // namespace oj::VessaSdk
