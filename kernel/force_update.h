#pragma once
// The forced-update prompt: shown when the remote key force_update says the installed version is
// too old. The check runs once the remote configuration is ready (at start when a fetch already
// succeeded, otherwise on the first successful fetch). The update button opens the app's store
// page.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "kernel/player_prefs.h"

namespace oj {

// The JSON record of force_update; field names are the JSON keys.
struct ForceUpdateData {
  bool set = false;       // the prompt is enabled
  int interval = 0;       // 0: the update is mandatory; otherwise the player may continue
  std::string version;    // the lowest acceptable version, dotted numbers
  bool canClose = false;  // show the close button (only when interval is not 0)

  // Throws std::runtime_error on text that is not such a record.
  static ForceUpdateData Parse(const std::string& json);
};

// A dotted version of two to four numbers; a missing part is lower than any present one.
// Empty when the text is not such a version.
std::optional<std::vector<int>> ParseVersion(const std::string& text);
// Negative, zero or positive as a is lower than, equal to or higher than b.
int CompareVersions(const std::vector<int>& a, const std::vector<int>& b);

class ForceUpdate : public Behaviour {
 public:
  DESCRIBE(ForceUpdate, Behaviour, Required(popupForceUpdate), Optional(closeBtn, autoCheckOnStart, iOSAppID),
           Calls(OnContinueClick, OnCloseClick))

  static inline ForceUpdate* instan = nullptr;

  void CheckForceUpdate();
  // The update button.
  void OnContinueClick();
  // The close button.
  void OnCloseClick();
  void OnStartLevel(int level, std::function<void()> callback) {
    (void)level;
    (void)callback;
  }
  // The store page the update button opens.
  static std::string StorePageAddress();

  Ref<GameObject> popupForceUpdate;
  Ref<GameObject> closeBtn;
  bool autoCheckOnStart = false;  // the check may show the prompt only when set
  std::string iOSAppID;
  std::optional<ForceUpdateData> data;
  std::function<void()> callback;  // run once when the prompt is dismissed
  bool updated = false;            // the check found the app current
  std::optional<PlayerPrefInt> lastLevelCheck;

 protected:
  void Awake() override { instan = this; }
  void Start() override;
  void OnDestroy() override {
    if (instan == this) instan = nullptr;
  }

 private:
  void Dismiss();
};

}  // namespace oj
