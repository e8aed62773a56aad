/*
 * Supplies the device, the recording service and the base fixture that kernel tests share.
 * KernelTest clears the static stores and installs the device before each test body, and a test
 * adds RecordingFirebase to its kernel object when it wants to read what was sent.
 */
#pragma once
// A fresh engine, preference store and remote-configuration run per kernel test, with the
// services the kernel calls above it recorded instead of sent.
#include <map>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "kernel/base_service.h"
#include "kernel/device.h"
#include "kernel/kernel.h"
#include "kernel/network.h"
#include "kernel/remote_config_controller.h"
#include "kernel/service_links.h"
#include "kernel/service_settings.h"
#include "kernel/ui_debug_log.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {

// A device whose memory and reachability the test sets, and which records opened addresses.
class FakeDevice : public Device {
 public:
  int SystemMemoryMegabytes() const override { return memory; }
  bool InternetReachable() const override { return online; }
  std::string ApplicationIdentifier() const override { return "com.oddjobs.test"; }
  std::string ApplicationVersion() const override { return version; }
  void OpenURL(const std::string& url) override { opened.push_back(url); }

  // These fields are read at each call, so a test can change them between two runs and the next
  // query sees the new value.
  int memory = 4000;
  bool online = true;
  std::string version = "1.2";
  std::vector<std::string> opened;
};

// A Firebase and attribution stand-in that records what the kernel sends.
class RecordingFirebase : public BaseService, public FireBaseLink, public AppFlyerLink {
 public:
  DESCRIBE(RecordingFirebase, BaseService)

  void LogEvent(const std::string& eventName) override { events.push_back(eventName); }
  // Parameters are written in the order they were passed, so expected strings depend on that
  // order.
  void LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters) override {
    std::string line = eventName;
    for (auto& p : parameters) line += " " + p.stringKey + "=" + p.ValueText();
    events.push_back(line);
  }
  void SetUserProperty(const std::string& property, const std::string& value) override { properties[property] = value; }
  // Null until a test assigns remote.
  SharedRemoteConfigController* RemoteConfig() override { return remote.get(); }
  // This value and the ones for the other ids contain '&', a space or '/', which have to be
  // escaped in a web address.
  std::string AnalyticsInstanceId() const override { return "a&b"; }
  std::string FirebaseInstanceId() const override { return "fid 1"; }
  void ReportNonFatal(const std::string& error) override { nonFatal.push_back(error); }
  // The values arrive in a map, so they are written sorted by key, whatever order the sender
  // filled them in.
  void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values) override {
    std::string line = eventName;
    for (auto& [k, v] : values) line += " " + k + "=" + v;
    afEvents.push_back(line);
  }
  std::string CustomerUserId() override { return "user/1"; }
  std::string GetUserId() override { return "af-9"; }

  Ref<SharedRemoteConfigController> remote;
  std::vector<std::string> events;
  std::vector<std::string> afEvents;
  std::vector<std::string> nonFatal;
  std::map<std::string, std::string> properties;
};

class KernelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Prefs::ResetInMemory();
    ServiceSettings::Reset();
    SharedRemoteConfigController::ResetForNewRun();
    UIDebugLog::Clear();
    device = std::make_shared<FakeDevice>();
    Device::Install(device);
  }
  void TearDown() override {
    // The engine goes first, while the device and the HTTP client are still installed for anything
    // that uses them on the way down. After that the static slots are emptied, so nothing reaches
    // the next test.
    EngineTest::TearDown();
    Device::Install(nullptr);
    Network::SetHttpClient(nullptr);
    SharedRemoteConfigController::ResetForNewRun();
    ServiceSettings::Reset();
  }

  std::shared_ptr<FakeDevice> device;
};

}  // namespace oj::test
