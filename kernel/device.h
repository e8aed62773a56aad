#pragma once
// Device information and services the publisher layer uses: memory, internet reachability, the
// application's identifier and version, and the operating system's URL opener. The default asks
// the platform; tests install their own.
#include <memory>
#include <string>

namespace oj {

class Device {
 public:
  virtual ~Device() = default;
  virtual int SystemMemoryMegabytes() const;
  virtual bool InternetReachable() const;
  // From services.json ("appId", "appVersion") when set there, else the build's own.
  virtual std::string ApplicationIdentifier() const;
  virtual std::string ApplicationVersion() const;
  virtual void OpenURL(const std::string& url);

  static Device& Current();
  // Replaces the device (the app at start-up; tests). Null restores the default.
  static void Install(std::shared_ptr<Device> device);
};

}  // namespace oj
