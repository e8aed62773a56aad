/*
 * Forwards device queries to the platform, letting service settings override the identifier and
 * version. One shared slot holds the device in use, and Current and Install both go through it.
 */
#include "kernel/device.h"

#include "kernel/service_settings.h"
#include "platform/device/device_info.h"
#include "platform/device/reachability.h"
#include "platform/url_opener.h"

namespace oj {
namespace {
std::shared_ptr<Device>& Slot() {
  // Created on first use, so Current works before anything is installed.
  static std::shared_ptr<Device> device = std::make_shared<Device>();
  return device;
}
}  // namespace

int Device::SystemMemoryMegabytes() const { return platform::SystemMemoryMegabytes(); }
bool Device::InternetReachable() const {
  return platform::InternetReachability() != platform::Reachability::NotReachable;
}
std::string Device::ApplicationIdentifier() const { return ServiceSettings::Text("appId", platform::kAppIdentifier); }
std::string Device::ApplicationVersion() const { return ServiceSettings::Text("appVersion", platform::AppVersion()); }
void Device::OpenURL(const std::string& url) { platform::OpenUrl(url); }

Device& Device::Current() { return *Slot(); }
// Replacing the device may destroy the previous one, so a reference obtained from Current must not
// be kept across this call.
void Device::Install(std::shared_ptr<Device> device) {
  Slot() = device ? std::move(device) : std::make_shared<Device>();
}

}  // namespace oj
