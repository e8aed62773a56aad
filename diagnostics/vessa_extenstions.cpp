/*
 * Derives the test-device id by asking the platform bridge for the activity, its content resolver
 * and the device id in turn, then hashing the answer; a failed step leads to the empty text.
 * SetTestDeviceAdmob logs that id in upper case and stores or deletes it.
 */
#include "diagnostics/vessa_extenstions.h"

#include <algorithm>
#include <cctype>

#include "engine/core/prefs.h"
#include "kernel/ui_debug_log.h"
#include "platform/services/platform_bridge.h"
#include "platform/storage/digest.h"

namespace oj {

namespace {
constexpr size_t kIdDigits = 32;
}

std::string VessaExtenstions::GetAdmobTestDeviceID() {
  using platform::BridgeValue;
  using platform::PlatformBridge;
  PlatformBridge& bridge = PlatformBridge::Current();
  const auto& activity = bridge.activity();
  auto resolver = activity ? PlatformBridge::Call(*activity, "getContentResolver") : std::nullopt;
  auto id = resolver ? bridge.CallStatic("android.provider.Settings$Secure", "getString",
                                         {*resolver, BridgeValue::Text("android_id")})
                     : std::nullopt;
  if (!id || id->kind != BridgeValue::Kind::Text || id->text.empty()) {
    UIDebugLog::Log("VessaExtenstions: this device reports no device id", false, LogType::Service);
    return {};
  }
  std::string hex = platform::DigestHex(platform::DigestKind::Md5, id->text);
  // Pads on the left to 32 digits: a 31-digit text gains one leading 0.
  if (hex.size() < kIdDigits) hex.insert(0, kIdDigits - hex.size(), '0');
  return hex;
}

void VessaExtenstions::SetTestDeviceAdmob(bool remove) {
  // The id is fetched and logged even when remove is set; only the last step differs.
  std::string id = GetAdmobTestDeviceID();
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  UIDebugLog::Log(id, false, LogType::Service);
  if (remove)
    Prefs::DeleteKey(kPrefKey);
  else if (!id.empty())
    Prefs::SetString(kPrefKey, id);
}

}  // namespace oj
