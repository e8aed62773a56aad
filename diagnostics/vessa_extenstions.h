#pragma once
// The device's test-device id for the ad network: the MD5 of the platform's device id, as 32
// lower-case hexadecimal digits. Where the platform bridge has no device id (this build has
// none) there is no test-device id: the text is empty, never the digest of nothing.
#include <string>

namespace oj {

struct VessaExtenstions {
  static constexpr const char* kPrefKey = "test_device_id";

  static std::string GetAdmobTestDeviceID();
  // Writes the upper-case id to the service log, then deletes the preference "test_device_id"
  // when `remove` is set, else stores the id there (nothing is stored when there is no id).
  static void SetTestDeviceAdmob(bool remove);
};

}  // namespace oj
